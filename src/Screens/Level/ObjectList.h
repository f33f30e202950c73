#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/base/HandleList.h"
#include "src/Screens/Level/GameObject.h"

/// Game objects in their order and by their names. It owns none, and one that is deleted has left it.
class ObjectList {
public:
    auto begin() const { return m_objects.begin(); }
    auto end() const { return m_objects.end(); }

    /// Of two objects with one name both are listed, and the first keeps the name.
    void Add(CGameObject& object);
    void Remove(const CGameObject& object);
    bool Contains(const CGameObject* object) const { return m_objects.Contains(object); }
    /// By the name that the object had when it was added.
    CGameObject* Find(const std::string& name) const;

private:
    Orvane::HandleList<CGameObject> m_objects;
    std::map<std::string, Orvane::Handle<CGameObject>> m_byName;
};

/// Of the objects that show an opaque texel at the point, the one with the greatest screen z; of equals, the first.
CGameObject* FindObjectsAtPoint(Orvane::Point point, const ObjectList& objects, const std::set<std::string>& ignored);
