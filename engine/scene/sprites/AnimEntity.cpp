/*
 * Advances an entity's animation, and gives the entity animations of its own, copied or built from
 * a texture name.
 */
#include "engine/scene/sprites/AnimEntity.h"

#include "engine/scene/sprites/Animation.h"

namespace QuorFramework {

void CAnimEntity::Update(float dt) {
    if (GetAnimation()) {
        GetAnimation()->Update(dt);
    }
}

void CAnimEntity::SetAnimationCopy(const hgeAnimation& animation) {
    // A CAnimation has to be copied as one, since a copy through the base type would lose the
    // member that keeps the texture loaded.
    if (const auto* holding = dynamic_cast<const Orvane::CAnimation*>(&animation)) {
        SetAnimation(std::make_shared<Orvane::CAnimation>(*holding));
    } else {
        SetAnimation(std::make_shared<hgeAnimation>(animation));
    }
}

void CAnimEntity::CreateAnimation(const std::string& textureName, int frames, float framesPerSecond, float x, float y,
                                  float width, float height) {
    SetAnimationCopy(hgeAnimation(FindTexture(textureName), frames, framesPerSecond, x, y, width, height));
    CentreHotSpot(*GetAnimation());
}

}  // namespace QuorFramework
