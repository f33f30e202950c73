/*
 * Gives scripts the named, animated object of the level, with its particle systems and its opacity
 * limit. No constructor is bound here; scripts reach objects through calls such as the
 * CreateObject and GetObject of CGameScreen and CPlayField.
 */
#include "engine/core/script/Module.h"
#include "src/Screens/Level/GameObject.h"
#include "src/Screens/Level/bindings/Bindings.h"

void BindGameObject(Script::Module& module) {
    module.Class<CGameObject, CAutoRegisterEntity, Orvane::CRenderClipper>("CGameObject")
        .Method("GetName", &CGameObject::GetName)
        .Method("GetAnimation", &CGameObject::GetAnimation)
        .Method("SetAnimation", &CGameObject::SetAnimation)
        .Method("AddParticleSystem", &CGameObject::AddParticleSystem)
        .Method("HasParticleSystem", &CGameObject::HasParticleSystem)
        .Method("GetParticleSystem", &CGameObject::GetParticleSystem)
        .Method("ResetParticleSystem", &CGameObject::ResetParticleSystem)
        .Method("GetMaxOpacity", &CGameObject::GetMaxOpacity)
        .Method("SetMaxOpacity", &CGameObject::SetMaxOpacity);
}
