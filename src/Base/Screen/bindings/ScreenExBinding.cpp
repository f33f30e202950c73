/*
 * Gives scripts the screen class, with its timer and its ways of adding children, and a function
 * that makes one.
 */
#include "engine/core/script/Module.h"
#include "engine/scene/sprites/AnimExEntity.h"
#include "src/Base/Screen/ScreenEx.h"
#include "src/Base/Screen/bindings/Bindings.h"

using QuorFramework::CButtonListener;

void BindScreenEx(Script::Module& module) {
    module.Class<CButtonListener>("ButtonListener");
    module.Class<CScreenEx, CScreenEntity, CButtonListener>("CScreenEx")
        .Method("GetTimer", &CScreenEx::GetTimer)
        .Method("CreateAnimation", &CScreenEx::CreateAnimation)
        .Method("CreateAnimationByRef", &CScreenEx::CreateAnimationByRef)
        .Method("Finish", &CScreenEx::Finish)
        .Method("AttachElement", &CScreenEx::AttachElement);
    // The constructor hands the screen to the entity manager, so the bare new keeps no owner here.
    module.Function("CreateScreen", [] { return new CScreenEx(""); });
}
