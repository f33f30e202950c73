#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>

#include "engine/core/script/Object.h"
#include "src/Base/Screen/QuestionListener.h"
#include "src/Screens/Level/GameScreen.h"
#include "src/Screens/Level/Task.h"

class CInventory;
class CPanel;
class CPlayField;

/// One hidden-object level: its play field, panel, inventory and tasks, and the flight of what is found.
/// It stands still as a whole while it lacks the focus.
class CLevelScreen : public CGameScreen, public CQuestionListener {
public:
    /// Runs the script, and then the global function of the level's name, which returns the level's script object.
    CLevelScreen(const std::string& name, const std::string& scriptPath);

    void Update(float dt) override;
    void OnFocusGained() override;
    void OnFocusLost() override;
    void OnDeleting() override;
    void OnButtonPress(const std::string& name) override;
    void OnButtonPressed(const std::string& name) override { OnButtonPress(name); }
    void OnButtonMouseEnter(const std::string& /*name*/) override {}
    void OnButtonMouseLeave(const std::string& /*name*/) override {}
    void OnQuestionAnswerAlt(const std::string& answer, int value) override;

    /// Nil until the level's function has returned it, and for good if that function failed.
    const Script::Object& GetScriptObject() const { return m_scriptObject; }
    /// Calls `method` of the script object. A level without one is asked nothing: its failure was reported once,
    /// and a call in every frame would bury that report.
    template <class... Arguments>
    void Tell(const char* method, Arguments&&... arguments) const {
        if (!m_scriptObject.IsNil()) {
            m_scriptObject.CallMethod(method, std::forward<Arguments>(arguments)...);
        }
    }
    /// Each of these is null until it has been made, and if a script has destroyed it.
    CPlayField* GetPlayField() const { return m_playField; }
    CPanel* GetPanel() const { return m_panel; }
    CInventory* GetInventory() const { return m_inventory; }

    /// Takes a copy. An object that an earlier task lists now belongs to this one.
    void AddTask(const CTask& task);
    /// The task of an object, found or not; null if it has none.
    CTask* GetTask(const std::string& objectName) const;
    bool IsTaskObject(const std::string& objectName) const { return GetTask(objectName) != nullptr; }
    bool HasTask(const std::string& singularKey) const;
    bool HasTask(const CTask& task) const { return HasTask(task.GetTextSingular()); }
    /// Whether anything is left to find.
    bool HasTaskObjects() const;
    int GetNTasks() const { return static_cast<int>(m_tasks.size()); }
    /// A task stays where it is for as long as the level lives.
    const std::deque<CTask>& GetTasks() const { return m_tasks; }
    void RemoveTasksActiveStates(const std::string& prefix) const;

    /// Whether the object's task has it in flight or done.
    bool WasFoundAlready(const std::string& objectName) const;
    /// Sends the object on its way to its task's line. One of no task, or found already, is only warned of.
    void OnObjectFound(CGameObject& object);
    void CheckAllItemsFound() const;

    void OnClose() const { Tell("OnClose"); }
    void ExitToMenu();
    virtual void DestroySelf();
    /// For an entity that is no descendant of the level. Null is ignored.
    void EndWithLevel(CEntity* entity) { m_strays.Add(entity); }

private:
    void Pause();
    void RaiseAbovePanel(CGameObject& object) const;
    /// The object is null if a script has destroyed it on the way.
    void OnObjectAddToPanel(CGameObject* object, const std::string& name, CTask& task);
    void FadeAway(CGameObject& object);

    Orvane::Handle<CPlayField> m_playField;
    Orvane::Handle<CPanel> m_panel;
    Orvane::Handle<CInventory> m_inventory;
    std::deque<CTask> m_tasks;
    std::map<std::string, CTask*> m_taskByObject;
    Orvane::HandleList<CGameObject> m_found;  ///< Those that are flying or fading.
    int m_inFlightCount = 0;
    Orvane::HandleList<CEntity> m_strays;
    Script::Object m_scriptObject;
};

/// Makes the level the current screen, and tells it "OnLoaded".
void LoadLevel(const std::string& name, const std::string& scriptPath);
