/*
 * Keeps objects in a list, for order and hit tests, and in a map of handles, for lookup by name.
 * Add and Remove change both together.
 */
#include "src/Screens/Level/ObjectList.h"

void ObjectList::Add(CGameObject& object) {
    if (auto& named = m_byName[object.GetName()]; !named) {
        named = &object;
    }
    m_objects.Add(&object);
}

void ObjectList::Remove(const CGameObject& object) {
    m_objects.Remove(&object);
    // The entry is sought by object, since its name may have changed after Add. Entries whose
    // object is gone are swept out too.
    std::erase_if(m_byName, [&](const auto& entry) { return !entry.second || entry.second == &object; });
}

CGameObject* ObjectList::Find(const std::string& name) const {
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second.Get();
}

CGameObject* FindObjectsAtPoint(Orvane::Point point, const ObjectList& objects, const std::set<std::string>& ignored) {
    CGameObject* topmost = nullptr;
    for (CGameObject* object : objects) {
        // The names first, as the texel test locks the texture.
        if (!ignored.contains(object->GetName()) && object->IsHit(point) &&
            (!topmost || object->GetScrZ() > topmost->GetScrZ())) {
            topmost = object;
        }
    }
    return topmost;
}
