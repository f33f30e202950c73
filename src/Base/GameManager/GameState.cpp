/*
 * Holds named records, each a list of string values, and turns them into XML and back. WriteTo
 * writes one element for each value under a single data element, and ReadFrom rebuilds the records
 * from it. A state whose keeper is Itself loads from its path when constructed and saves there
 * when destroyed, unless the file is a player's. Such a file also carries a checksum and
 * preferences; Save by path alone reads the preferences from the old file first, so that
 * overwriting does not lose them.
 */
#include "src/Base/GameManager/GameState.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/log/Log.h"
#include "src/Base/GameManager/Checksum.h"
#include "src/Base/GameManager/Preferences.h"
#include "src/Base/GameManager/StateFile.h"

namespace {

constexpr const char* kState = "State";
constexpr const char* kName = "Name";
constexpr const char* kValue = "Value";

/// Nothing unless the file is a player's.
std::optional<SPreferences> FindPlayersPreferences(const std::string& path) {
    XMLDocument file;
    // A state saved without preferences gets no checksum, so the checksum is what marks a player's
    // file. The suffix is tested first, which spares loading other files.
    if (!path.ends_with(StateFile::kSuffix) || !file.Load(path) || !HasChecksum(file)) {
        return std::nullopt;
    }
    SPreferences preferences;
    LoadPlayerState(preferences, file);
    return preferences;
}

}  // namespace

bool CGameState::CGameStateRecord::HasValue(const std::string& value) const {
    return std::ranges::find(m_values, value) != m_values.end();
}

const std::string& CGameState::CGameStateRecord::Get(unsigned index) const {
    // The index is unsigned, so a negative number passed in becomes a huge one and throws too.
    if (index >= m_values.size()) {
        throw std::out_of_range("the index is outside the record");
    }
    return m_values[index];
}

CGameState::CGameState(std::string path, Keeper keeper) : m_path(std::move(path)), m_keeper(keeper) {
    if (m_keeper == Keeper::Itself) {
        Load(m_path);
    }
}

CGameState::~CGameState() {
    // A state that was only opened on a player's file would put old progress over the new.
    if (m_keeper == Keeper::Itself && !FindPlayersPreferences(m_path)) {
        Save();
    }
}

// The keeper is not copied: a state that saves itself goes on doing so, but now at the other's
// path.
void CGameState::Assign(const CGameState& other) {
    m_records = other.m_records;
    m_path = other.m_path;
}

void CGameState::SetState(const std::string& name, const std::string& value) {
    CGameStateRecord* record = GetState(name);
    if (!record) {
        return AddState(name, value);
    }
    // More than one value is logged but does not stop the call: the first is replaced and the rest
    // stay.
    if (record->GetSize() != 1) {
        Orvane::Log::Instance().Error(
            "Assertion failed: (rec.GetSize() == 1), file GameState, line 78, function CGameState::SetState");
    }
    record->m_values.front() = value;
}

// Replaces the last match only: in {a, b, a}, changing a to c gives {a, b, c}. Without a match
// nothing changes.
void CGameState::SetState(const std::string& name, const std::string& newValue, const std::string& oldValue) {
    if (CGameStateRecord* record = GetState(name)) {
        auto& values = record->m_values;
        if (const auto last = std::find(values.rbegin(), values.rend(), oldValue); last != values.rend()) {
            *last = newValue;
        }
    }
}

CGameState::CGameStateRecord* CGameState::GetState(const std::string& name) {
    const auto found = m_records.find(name);
    return found == m_records.end() ? nullptr : &found->second;
}

// Removes the first match only, so {a, b, a} without a becomes {b, a}. A record that loses its
// last value is removed as well.
void CGameState::RemoveState(const std::string& name, const std::string& value) {
    CGameStateRecord* record = GetState(name);
    if (!record) {
        return;
    }
    auto& values = record->m_values;
    if (const auto first = std::ranges::find(values, value); first != values.end()) {
        values.erase(first);
    }
    if (values.empty()) {
        RemoveState(name);
    }
}

// An empty prefix matches every name and so removes all records.
void CGameState::RemoveAllWithPrefix(const std::string& prefix) {
    std::erase_if(m_records, [&](const auto& entry) { return entry.first.starts_with(prefix); });
}

void CGameState::RemoveAllWithoutPrefix(const std::string& prefix) {
    std::erase_if(m_records, [&](const auto& entry) { return !entry.first.starts_with(prefix); });
}

bool CGameState::Load(const std::string& path) {
    XMLDocument file;
    if (!file.Load(path)) {
        return false;
    }
    ReadFrom(*file.GetRootElement());
    return true;
}

bool CGameState::Save(const std::string& path) const {
    return Save(path, FindPlayersPreferences(path));
}

bool CGameState::Save(const std::string& path, const std::optional<SPreferences>& preferences) const {
    XMLDocument file(StateFile::kRoot);
    WriteTo(file, preferences);
    return file.Save(path);
}

bool CGameState::SaveIn(const Platform::Folder& folder, const std::string& name,
                        const SPreferences& preferences) const {
    XMLDocument file(StateFile::kRoot);
    WriteTo(file, preferences);
    return file.SaveIn(folder, name);
}

void CGameState::WriteTo(XMLDocument& file, const std::optional<SPreferences>& preferences) const {
    XMLDocument::XMLElement& data = file.GetRootElement()->AddElement(StateFile::kData);
    for (const auto& [name, record] : m_records) {
        for (const std::string& value : record.m_values) {
            XMLDocument::XMLElement& state = data.AddElement(kState);
            state.AddAttribute(kName, name);
            state.AddAttribute(kValue, value);
        }
    }
    if (preferences) {
        SavePlayerState(*preferences, data);
        // Comes after the preferences, since the sum covers the whole text of the data element.
        AppendChecksum(file, data);
    }
}

void CGameState::ReadFrom(const XMLDocument::XMLElement& root) {
    // Cleared first, so a root without data leaves the state empty instead of keeping old records.
    Clear();
    const auto data = root.GetElements(StateFile::kData);
    if (data.empty()) {
        return;
    }
    for (const auto& state : data.front()->GetElements(kState)) {
        const auto name = state->GetAttribute(kName);
        const auto value = state->GetAttribute(kValue);
        if (name && value) {
            AddState(name->value, value->value);
        }
    }
}
