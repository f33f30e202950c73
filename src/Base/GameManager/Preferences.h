#pragma once

#include <string>

#include "src/Base/GameManager/XMLDocument.h"

/// A player's settings. The defaults hold while there is no player.
struct SPreferences {
    float musicVolume = 0.5f;
    float soundVolume = 0.5f;
    bool fullScreen = true;
    bool customCursor = true;  ///< The software cursor, rather than the game's system cursors.
};

/// Appends the preferences to the "Data" element of a state file.
void SavePlayerState(const SPreferences& preferences, XMLDocument::XMLElement& data);

/// What the state file does not hold keeps its value.
void LoadPlayerState(SPreferences& preferences, const XMLDocument& stateFile);

/// True for "true" and for any number but 0.
bool ParseBool(const std::string& text);
