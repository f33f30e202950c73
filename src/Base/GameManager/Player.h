#pragma once

#include <string>
#include <utility>

#include "engine/core/base/Trackable.h"
#include "src/Base/GameManager/GameState.h"
#include "src/Base/GameManager/Preferences.h"

/// A player's profile. The game manager owns it, and reads and writes its file.
struct SPlayer : Orvane::Trackable {
    SPlayer(std::string playerName, std::string statePath)
        : name(std::move(playerName)), m_gameState(std::move(statePath), CGameState::Keeper::Owner) {}

    const std::string name;
    CGameState m_gameState;
    SPreferences preferences;
};
