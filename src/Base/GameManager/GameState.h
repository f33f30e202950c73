#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/base/Trackable.h"
#include "src/Base/GameManager/Preferences.h"
#include "src/Base/GameManager/XMLDocument.h"

/// Progress as a bag of named facts, each an ordered list of texts, bound to a file.
class CGameState : public Orvane::Trackable {
public:
    class CGameStateRecord : public Orvane::Trackable {
    public:
        void AddValue(const std::string& value) { m_values.push_back(value); }
        bool HasValue(const std::string& value) const;
        unsigned GetSize() const { return static_cast<unsigned>(m_values.size()); }
        /// Throws for an index outside the record.
        const std::string& Get(unsigned index) const;

    private:
        friend class CGameState;

        std::vector<std::string> m_values;
    };

    /// Who reads and writes the state's file.
    enum class Keeper {
        Itself,  ///< When it is made and when it is destroyed.
        Owner,
    };

    explicit CGameState(std::string path, Keeper keeper = Keeper::Itself);
    CGameState(const CGameState&) = delete;
    CGameState& operator=(const CGameState&) = delete;
    ~CGameState() override;

    /// Copies the records and the path.
    void Assign(const CGameState& other);

    void AddState(const std::string& name, const std::string& value) { m_records[name].AddValue(value); }
    /// For a state of one value. Of several it replaces the first, and logs an error.
    void SetState(const std::string& name, const std::string& value);
    /// Replaces the last value that equals the old one.
    void SetState(const std::string& name, const std::string& newValue, const std::string& oldValue);
    bool HasState(const std::string& name) const { return m_records.contains(name); }
    /// The live record, which is never empty; null for an absent name.
    CGameStateRecord* GetState(const std::string& name);

    void RemoveState(const std::string& name) { m_records.erase(name); }
    /// Removes the first equal value, and the name with its last one.
    void RemoveState(const std::string& name, const std::string& value);
    void RemoveAllWithPrefix(const std::string& prefix);
    void RemoveAllWithoutPrefix(const std::string& prefix);
    void Clear() { m_records.clear(); }

    const std::string& GetPath() const { return m_path; }
    /// A failure leaves the state as it was. The state's own path stays in any case.
    bool Load(const std::string& path);
    bool Save() const { return Save(m_path); }
    /// A player's file keeps its preferences, and gets a fresh checksum.
    bool Save(const std::string& path) const;
    /// With preferences, writes a player's file, checksum and all.
    bool Save(const std::string& path, const std::optional<SPreferences>& preferences) const;
    /// A player's file inside a folder of the per-user folder's.
    bool SaveIn(const Platform::Folder& folder, const std::string& name, const SPreferences& preferences) const;
    /// Replaces the records by those below a file's root.
    void ReadFrom(const XMLDocument::XMLElement& root);

private:
    /// The file's layout, with a player's preferences and checksum if they are given.
    void WriteTo(XMLDocument& file, const std::optional<SPreferences>& preferences) const;

    std::map<std::string, CGameStateRecord> m_records;
    std::string m_path;
    Keeper m_keeper;
};
