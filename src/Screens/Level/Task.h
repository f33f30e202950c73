#pragma once

#include <set>
#include <string>

#include "engine/core/base/Trackable.h"

/// One line of a level's list of things to find: its texts, as keys of the string table, and its objects' names.
class CTask : public Orvane::Trackable {
public:
    using Names = std::set<std::string>;

    /// A key without a text opens the console with a complaint.
    explicit CTask(std::string singularKey, std::string pluralKey = {});

    /// Also the key by which tasks are told apart.
    const std::string& GetTextSingular() const { return m_singularKey; }
    const std::string& GetTextPlural() const { return m_pluralKey; }

    void AddObject(const std::string& name) { m_toFind.insert(name); }
    /// These three know only the objects that are still to find.
    bool HasObject(const std::string& name) const { return m_toFind.contains(name); }
    const Names& GetObjects() const { return m_toFind; }
    unsigned GetNumberOfObjects() const { return static_cast<unsigned>(m_toFind.size()); }
    unsigned GetNumberOfObjectsInFlight() const { return static_cast<unsigned>(m_inFlight.size()); }

    /// The name is then in flight, even if it was never added.
    void OnObjectFound(const std::string& name);
    void RemoveObjectInFlight(const std::string& name) { m_inFlight.erase(name); }

private:
    static void CheckLocalizationKey(const std::string& key);

    std::string m_singularKey;
    std::string m_pluralKey;
    Names m_toFind;
    Names m_inFlight;
};
