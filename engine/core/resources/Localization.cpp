/*
 * Looks up the player's texts in a table read from a file, to which a few built-in messages are
 * added after loading. Lookups before the first load, or for an unknown key, give a visible marker
 * instead of failing.
 */
#include "engine/core/resources/Localization.h"

#include "engine/core/base/Singleton.h"

namespace Orvane {
namespace {

constexpr std::string_view kMissingText = "$ NO STRING $";

struct DefaultText {
    std::string_view key;
    std::string_view text;
    // Set where a text from the file is to be kept in place of this one.
    bool yieldsToFile = false;
};

constexpr DefaultText kDefaultTexts[] = {
    {.key = "NO_SOUND_CARD", .text = "Sound card not detected. The game will continue without audio."},
    {.key = "WARNING", .text = "Warning!", .yieldsToFile = true},
    {.key = "FORCING_FULLSCREEN",
     .text = "Your screen resolution is not supported for windowed game mode.\n"
             "Game will be automatically switched to full screen."},
    {.key = "CANNOT_SWITCH_WINDOWED",
     .text = "The game cannot be switched to windowed mode\n"
             "because your screen resolution is not supported."},
};

}  // namespace

CLocalization& CLocalization::Instance() {
    return CSingleton<CLocalization>::Instance();
}

void CLocalization::LoadStringTable(const std::string& fileName) {
    // The earlier table is destroyed here, so its keys do not carry over.
    hgeStringTable& table = m_table.emplace(fileName);
    for (const DefaultText& entry : kDefaultTexts) {
        // HasString already looks in the new table, so a file with its own WARNING keeps it.
        if (!entry.yieldsToFile || !HasString(entry.key)) {
            table.AddString(entry.text, entry.key);
        }
    }
}

std::string CLocalization::GetString(std::string_view key) const {
    if (!m_table) {
        return std::string(kMissingText);
    }
    const std::string* text = m_table->GetString(key);
    // The key follows the marker directly: a missing START gives "$ NO STRING $START".
    return text ? *text : std::string(kMissingText).append(key);
}

bool CLocalization::HasString(std::string_view key) const {
    return m_table && m_table->GetString(key);
}

}  // namespace Orvane
