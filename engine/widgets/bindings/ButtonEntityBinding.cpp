/*
 * Exposes the button to scripts, with its constructors, its title, its pictures and a factory
 * function. Buttons can be made from strings or from ready sprites, and the three picture setters
 * take either as well, so each of these names is registered twice.
 */
#include "engine/core/script/Module.h"
#include "engine/widgets/ButtonEntity.h"
#include "engine/widgets/bindings/Bindings.h"

using namespace Orvane;
using QuorFramework::CreateManaged;
using Script::Form;

using Name = const std::string&;
using Picture = const hgeSprite*;
using Listener = QuorFramework::CButtonListener*;

// The two argument lists appear both in the constructors and in the CreateButton forms, so a
// change to the button's constructors has to be made in both places.
void BindButtonEntity(Script::Module& module) {
    // Form picks one overload by its parameter types. The bare address of SetSpriteUp would be
    // ambiguous, because the name stands for two functions.
    module.Class<CButtonEntity, CGUIControl>("CButtonEntity")
        .Constructor<Name, Name, Name, Name, Listener>()
        .Constructor<Picture, Picture, Picture, Name, Listener>()
        .Method("GetCaption", &CButtonEntity::GetCaption)
        .Method("GetName", &CButtonEntity::GetName)
        .Method("SetMouseOverScale", &CButtonEntity::SetMouseOverScale)
        .Method("SetTitle", &CButtonEntity::SetTitle)
        .Method("GetTitle", &CButtonEntity::GetTitle)
        .Method("DestroyChildren", &CButtonEntity::DestroyChildren)
        .Method("SetSpriteUp", Form<Name>(&CButtonEntity::SetSpriteUp))
        .Method("SetSpriteUp", Form<Picture>(&CButtonEntity::SetSpriteUp))
        .Method("SetSpriteOver", Form<Name>(&CButtonEntity::SetSpriteOver))
        .Method("SetSpriteOver", Form<Picture>(&CButtonEntity::SetSpriteOver))
        .Method("SetSpriteDown", Form<Name>(&CButtonEntity::SetSpriteDown))
        .Method("SetSpriteDown", Form<Picture>(&CButtonEntity::SetSpriteDown))
        .Method("SetPressed", &CButtonEntity::SetPressed)
        .Method("GetSpriteUp", &CButtonEntity::GetSpriteUp)
        .Method("GetSpriteOver", &CButtonEntity::GetSpriteOver)
        .Method("GetSpriteDown", &CButtonEntity::GetSpriteDown)
        .Method("UseRectAndTextureTestpoint", &CButtonEntity::UseRectAndTextureTestpoint)
        .Method("DisableIfHidden", &CButtonEntity::DisableIfHidden);
    // CreateManaged is a template, so its types are spelled out to name one function for each
    // form.
    module.Function("CreateButton", &CreateManaged<CButtonEntity, Name, Name, Name, Name, Listener>)
        .Function("CreateButton", &CreateManaged<CButtonEntity, Picture, Picture, Picture, Name, Listener>);
}
