/*
 * Writes a player's settings as XML elements and reads them back. Two tables, one for volumes and
 * one for flags, pair an element's name with the member that holds its value, and both directions
 * walk them, so an entry added to a table is saved and loaded alike. Reading overwrites a member
 * only where the file has its element.
 */
#include "src/Base/GameManager/Preferences.h"

#include <sstream>

#include "engine/core/base/Text.h"
#include "src/Base/GameManager/StateFile.h"

namespace {

template <class T>
struct Entry {
    const char* name;
    T SPreferences::*value;
};

constexpr const char* kPreferences = "Preferences";
constexpr Entry<float> kVolumes[] = {{"MusicVolume", &SPreferences::musicVolume},
                                     {"SoundVolume", &SPreferences::soundVolume}};
constexpr Entry<bool> kFlags[] = {{"Fullscreen", &SPreferences::fullScreen},
                                  {"CustomCursor", &SPreferences::customCursor}};

void ReadEntries(SPreferences& preferences, const XMLDocument::XMLElement& entries) {
    for (const auto& [name, value] : kVolumes) {
        // Of several elements with one name the last one wins.
        for (const auto& entry : entries.GetElements(name)) {
            preferences.*value = Orvane::ParseAngle(entry->GetText());
        }
    }
    for (const auto& [name, value] : kFlags) {
        for (const auto& entry : entries.GetElements(name)) {
            preferences.*value = ParseBool(entry->GetText());
        }
    }
}

}  // namespace

void SavePlayerState(const SPreferences& preferences, XMLDocument::XMLElement& data) {
    XMLDocument::XMLElement& entries = data.AddElement(kPreferences);
    for (const auto& [name, value] : kVolumes) {
        entries.AddElement(name).SetText(Orvane::FloatToString(preferences.*value));
    }
    for (const auto& [name, value] : kFlags) {
        entries.AddElement(name).SetText(preferences.*value ? "1" : "0");
    }
}

void LoadPlayerState(SPreferences& preferences, const XMLDocument& stateFile) {
    for (const auto& data : stateFile.GetRootElement()->GetElements(StateFile::kData)) {
        // Within each "Data" only the first "Preferences" counts, and a later "Data" overrides an
        // earlier one.
        if (const auto found = data->GetElements(kPreferences); !found.empty()) {
            ReadEntries(preferences, *found.front());
        }
    }
}

bool ParseBool(const std::string& text) {
    // Text that does not start with a number leaves 0 here, so "yes" is false and "2" is true.
    int number = 0;
    std::istringstream(text) >> number;
    return text == "true" || number != 0;
}
