/*
 * Opens the fading, hiding and button presses of a screen to scripts, along with control over its
 * children.
 */
#include "engine/core/script/Module.h"
#include "src/Base/Screen/ScreenEntity.h"
#include "src/Base/Screen/bindings/Bindings.h"

void BindScreenEntity(Script::Module& module) {
    // ScreenDestroy and OnButtonPress are virtual, so a call through these pointers reaches the
    // override of a derived screen, such as CScreenEx::ScreenDestroy.
    module.Class<CScreenEntity, Orvane::CGUIControl>("ScreenEntity")
        .Method("ScreenDestroy", &CScreenEntity::ScreenDestroy)
        .Method("ScreenHide", &CScreenEntity::ScreenHide)
        .Method("ScreenShow", &CScreenEntity::ScreenShow)
        .Method("Hide", &CScreenEntity::Hide)
        .Method("GetName", &CScreenEntity::GetName)
        .Method("GetFadeSpeedMultiplier", &CScreenEntity::GetFadeSpeedMultiplier)
        .Method("SetFadeSpeedMultiplier", &CScreenEntity::SetFadeSpeedMultiplier)
        .Method("ButtonPress", &CScreenEntity::OnButtonPress)
        .Method("StopChildren", &CScreenEntity::StopChildren)
        .Method("ActivateChildren", &CScreenEntity::ActivateChildren);
}
