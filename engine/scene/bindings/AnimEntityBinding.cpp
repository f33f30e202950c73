/*
 * Gives scripts the class AnimEntity, an entity that shows an animation, and a function to create
 * one. Calls about playback and looks go through Forward to the animation the entity holds at that
 * moment, while those about place and scale go to the entity itself. A script may therefore call
 * them before SetAnimRef, but what it sets then is not kept for a later animation.
 */
#include "engine/core/base/Text.h"
#include "engine/core/script/Module.h"
#include "engine/scene/EntityManager.h"
#include "engine/scene/bindings/Bindings.h"
#include "engine/scene/sprites/AnimExEntity.h"

using namespace QuorFramework;

namespace {

/// Passes the call on to the entity's animation, if it has one.
template <auto Method, class... Arguments>
void Forward(CAnimExEntity& entity, Arguments... arguments) {
    // The method is a template argument, so each table entry becomes a plain function of its own.
    // The entries spell out the argument types because taking a function's address gives no
    // arguments to deduce them from.
    if (hgeAnimation* animation = entity.GetAnimation().get()) {
        (animation->*Method)(arguments...);
    }
}

void SetScaleXY(CAnimExEntity& entity, float scaleX, float scaleY) {
    entity.SetScaleX(scaleX);
    entity.SetScaleY(scaleY);
}

void SetColor(CAnimExEntity& entity, std::string_view text) {
    // The animation and the entity get the same color. Without an animation neither changes, and
    // the text is not even parsed.
    if (const auto& animation = entity.GetAnimation()) {
        const Platform::Color color = Orvane::ParseColor(text);
        animation->SetColor(color);
        entity.SetColor(color);
    }
}

}  // namespace

void BindAnimEntity(Script::Module& module) {
    // SetPosXY and SetPosZ are further script names for the CEntity methods that BindEntity offers
    // as SetXY and SetZ.
    module.Class<CAnimExEntity, CEntity>("AnimEntity")
        .Method("SetAnimRef",
                [](CAnimExEntity& self, std::string_view name) { self.SetAnimation(FindAnimation(name)); })
        .Method("SetHotSpot", &Forward<&hgeAnimation::SetHotSpot, float, float>)
        .Method("Play", &Forward<&hgeAnimation::Play>)
        .Method("SetFrame", &Forward<&hgeAnimation::SetFrame, int>)
        .Method("SetFlip", &Forward<&hgeAnimation::SetFlip, bool, bool, bool>)
        .Method("SetPosXY", &CEntity::SetXY)
        .Method("SetScaleXY", &SetScaleXY)
        .Method("SetPosZ", &CEntity::SetZ)
        .Method("SetColor", &SetColor)
        .Method("SetBlendMode", &Forward<&hgeAnimation::SetBlendMode, int>)
        .Method("SetMode", &Forward<&hgeAnimation::SetMode, int>)
        .Method("GetAnimation", &CAnimExEntity::GetAnimation);
    module.Function("CreateAnimationEntity", &CreateManaged<CAnimExEntity>);
}
