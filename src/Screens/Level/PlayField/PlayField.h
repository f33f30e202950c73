#pragma once

#include <set>
#include <string>
#include <vector>

#include "src/Base/Timer/Timer.h"
#include "src/Screens/Level/Hint.h"
#include "src/Screens/Level/LevelScreen.h"

/// The scene of a level. It finds the object under the mouse and tells the level's script object, which decides what
/// a click means. It hands itself to the entity manager, and becomes the script global "play_field".
class CPlayField : public QuorFramework::CEntity {
public:
    explicit CPlayField(CLevelScreen* level);

    void Update(float dt) override;
    /// The sound entities among the children pause and go on with it.
    void Stop() override;
    void Go() override;
    /// Saves the players.
    void OnDeleting() override;
    virtual void OnLeftButton(bool down);

    CLevelScreen* GetLevelScreen() const { return m_level; }
    Timer& GetTimer() { return m_timer; }

    /// A name that is taken logs an error, and gives the object that has it.
    CGameObject* CreateObject(const std::string& name, CGameObject::Animation animation, float x, float y, float z,
                              float degrees, float scaleX, float scaleY);
    const ObjectList& GetObjects() const { return m_objects; }
    CGameObject* GetObject(const std::string& name) const { return m_objects.Find(name); }
    bool HasObject(const std::string& name) const { return GetObject(name) != nullptr; }
    /// The object is unlisted and detached, and lives on.
    void RemoveObjectByName(const std::string& name);
    void DeleteObject(const std::string& name);

    CGameObject* FindObjectByPos(hgeVector point) const;
    void UpdateObjectUnderMouse();
    void IgnoreOnTestPoint(const std::string& name) { m_ignored.insert(name); }
    void DoNotIgnoreOnTestPoint(const std::string& name) { m_ignored.erase(name); }
    void IgnoreTaskObjectsOnTestPoint(const CTask& task);
    void DoNotIgnoreTaskObjectsOnTestPoint(const CTask& task);

    void OnObjectFound(CGameObject& object);
    /// The icon may be null.
    void OnToolFound(const std::string& name, CGameObject& tool, CGameObject* icon);
    /// The tool in the hand; empty for none.
    const std::string& GetTool() const { return m_tool; }
    /// The tool rises one layer and is detached, for the script to move with the mouse.
    void SetTool(const std::string& name);

    /// Never the same object twice running, while there is another.
    void ChooseHintObject();

    /// Whether the console names each object that the mouse comes upon.
    static bool GetTrackObjectUnderMouse() { return s_tracksObjectUnderMouse; }
    static void SetTrackObjectUnderMouse(bool track) { s_tracksObjectUnderMouse = track; }

private:
    template <class... Arguments>
    void Tell(const char* method, Arguments&&... arguments) const {
        if (m_level) {
            m_level->Tell(method, std::forward<Arguments>(arguments)...);
        }
    }

    CInventory* GetInventory() const { return m_level ? m_level->GetInventory() : nullptr; }
    CGameObject* FindTool(const std::string& name) const;
    bool IsCovered() const;
    std::vector<CGameObject*> FindHintCandidates() const;
    void ForEachSound(void (CEntity::*operation)()) const;

    static inline bool s_tracksObjectUnderMouse = false;

    Orvane::Handle<CLevelScreen> m_level;
    ObjectList m_objects;
    std::set<std::string> m_ignored;
    Orvane::Handle<CGameObject> m_underMouse;
    hgeVector m_lastMouse;
    std::string m_tool;
    Orvane::Handle<Hint> m_hint;
    Orvane::Handle<CGameObject> m_hintTarget;
    Timer m_timer;
};
