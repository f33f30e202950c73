/*
 * Gives scripts the methods common to entities: position, scale, angle, visibility, opacity,
 * depth, parentage, activity and destruction. The other entity bindings name CEntity as a direct
 * or indirect base and list only what they add or replace. CEntity gets no constructor or creating
 * function here; what scripts can create through this binding is a CAutoRegisterEntity.
 */
#include "engine/core/script/Module.h"
#include "engine/scene/AutoRegisterEntity.h"
#include "engine/scene/bindings/Bindings.h"

using namespace QuorFramework;

void BindEntity(Script::Module& module) {
    // The strings are the names that scripts call, so changing one breaks the scripts that use it,
    // while a C++ method can be renamed freely if its string stays. A pointer to a virtual method
    // still calls the override of the actual object. A method that gains an overload can no longer
    // be named by a bare address and needs Script::Form, as Rewind has in the sequence's binding.
    module.Class<CEntity>("CEntity")
        .Method("SetX", &CEntity::SetX)
        .Method("SetY", &CEntity::SetY)
        .Method("SetXY", &CEntity::SetXY)
        .Method("SetScrXY", &CEntity::SetScrXY)
        .Method("SetScrX", &CEntity::SetScrX)
        .Method("SetScrY", &CEntity::SetScrY)
        .Method("SetScale", &CEntity::SetScale)
        .Method("GetScale", &CEntity::GetScale)
        .Method("GetScaleX", &CEntity::GetScaleX)
        .Method("GetScaleY", &CEntity::GetScaleY)
        .Method("SetScaleX", &CEntity::SetScaleX)
        .Method("SetScaleY", &CEntity::SetScaleY)
        .Method("GetX", &CEntity::GetX)
        .Method("GetY", &CEntity::GetY)
        .Method("GetScrX", &CEntity::GetScrX)
        .Method("GetScrY", &CEntity::GetScrY)
        .Method("GetPosition", &CEntity::GetPosition)
        .Method("GetPos", &CEntity::GetPos)
        .Method("SetAngle", &CEntity::SetAngle)
        .Method("GetAngle", &CEntity::GetAngle)
        .Method("IsVisible", &CEntity::IsVisible)
        .Method("SetVisible", &CEntity::SetVisible)
        .Method("Show", &CEntity::Show)
        .Method("Hide", &CEntity::Hide)
        .Method("IsHidden", &CEntity::IsHidden)
        .Method("SetOpacity", &CEntity::SetOpacity)
        .Method("GetOpacity", &CEntity::GetOpacity)
        .Method("GetScrOpacity", &CEntity::GetScrOpacity)
        .Method("GetZ", &CEntity::GetZ)
        .Method("SetZ", &CEntity::SetZ)
        .Method("GetScrZ", &CEntity::GetScrZ)
        .Method("AttachTo", &CEntity::AttachTo)
        .Method("Detach", &CEntity::Detach)
        .Method("Go", &CEntity::Go)
        .Method("Stop", &CEntity::Stop)
        .Method("SetActive", &CEntity::SetActive)
        .Method("IsPaused", &CEntity::IsPaused)
        .Method("SetLayer", &CEntity::SetLayer)
        .Method("GetLayer", &CEntity::GetLayer)
        .Method("SetName", &CEntity::SetName)
        .Method("GetName", &CEntity::GetName)
        .Method("Destroy", &CEntity::Destroy)
        .Method("DestroyChildren", &CEntity::DestroyChildren)
        .Method("DestroyEffectors", &CEntity::DestroyEffectors)
        .Method("GetParent", &CEntity::GetParent);
    // No methods are added; scripts use it through those of CEntity.
    module.Class<CAutoRegisterEntity, CEntity>("CAutoRegisterEntity");
    module.Function("CreateAutoRegisterEntity", &CreateManaged<CAutoRegisterEntity>);
}
