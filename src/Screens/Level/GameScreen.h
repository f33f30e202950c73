#pragma once

#include <string>

#include "src/Base/Screen/ScreenEx.h"
#include "src/Screens/Level/ObjectList.h"

/// A screen that lists game objects. The entity manager owns them.
class CGameScreen : public CScreenEx {
public:
    using CScreenEx::CScreenEx;

    /// A new child of the screen.
    CGameObject* CreateObject(const std::string& name, CGameObject::Animation animation, float x, float y, float z,
                              float degrees, float scaleX, float scaleY);
    /// These two change the list and nothing else.
    void AddObject(CGameObject& object) { m_objects.Add(object); }
    void UnregisterObject(const CGameObject& object) { m_objects.Remove(object); }

    CGameObject* GetObject(const std::string& name) const { return m_objects.Find(name); }
    bool HasObject(const std::string& name) const { return GetObject(name) != nullptr; }

    /// The object is unlisted and detached, and lives on.
    void RemoveObject(const std::string& name);
    void DeleteObject(const std::string& name);

protected:
    const ObjectList& GetObjects() const { return m_objects; }

private:
    ObjectList m_objects;
};
