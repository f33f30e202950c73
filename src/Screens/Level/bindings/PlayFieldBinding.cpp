/*
 * Binds the play field, which scripts construct for a level screen. They use it to make and find
 * objects, to set the tool in use and to report what was found.
 */
#include "engine/core/script/Module.h"
#include "src/Screens/Level/PlayField/PlayField.h"
#include "src/Screens/Level/bindings/Bindings.h"

// The base is CEntity and not CGameScreen, so the object calls are bound here again under the same
// names. RemoveObject is not among them: a script that works on both kinds can count only on
// DeleteObject.
void BindPlayField(Script::Module& module) {
    module.Class<CPlayField, QuorFramework::CEntity>("CPlayField")
        .Constructor<CLevelScreen*>()
        .Method("GetName", &CPlayField::GetName)
        .Method("CreateObject", &CPlayField::CreateObject)
        .Method("HasObject", &CPlayField::HasObject)
        .Method("GetObject", &CPlayField::GetObject)
        .Method("DeleteObject", &CPlayField::DeleteObject)
        .Method("FindObjectByPos", &CPlayField::FindObjectByPos)
        .Method("GetLevelScreen", &CPlayField::GetLevelScreen)
        .Method("SetTool", &CPlayField::SetTool)
        .Method("GetTool", &CPlayField::GetTool)
        .Method("OnObjectFound", &CPlayField::OnObjectFound)
        .Method("OnToolFound", &CPlayField::OnToolFound)
        .Method("IgnoreOnTestPoint", &CPlayField::IgnoreOnTestPoint)
        .Method("DoNotIgnoreOnTestPoint", &CPlayField::DoNotIgnoreOnTestPoint)
        .Method("UpdateObjectUnderMouse", &CPlayField::UpdateObjectUnderMouse)
        .Method("Go", &CPlayField::Go)
        .Method("Stop", &CPlayField::Stop)
        .Method("GetTimer", &CPlayField::GetTimer)
        .Method("IgnoreTaskObjectsOnTestPoint", &CPlayField::IgnoreTaskObjectsOnTestPoint)
        .Method("DoNotIgnoreTaskObjectsOnTestPoint", &CPlayField::DoNotIgnoreTaskObjectsOnTestPoint);
    // These are plain functions of the module, called without a play field, so the setting does
    // not belong to one field.
    module.Function("SetTrackObjectUnderMouse", &CPlayField::SetTrackObjectUnderMouse)
        .Function("GetTrackObjectUnderMouse", &CPlayField::GetTrackObjectUnderMouse);
}
