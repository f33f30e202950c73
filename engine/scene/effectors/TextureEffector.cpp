/*
 * Shifts the texture rectangle of the parent's animation along x by speed times dt on each update,
 * once Play has been called.
 */
#include "engine/scene/effectors/TextureEffector.h"

#include "engine/scene/EntityManager.h"
#include "engine/scene/sprites/AnimEntity.h"

CTextureEffector::CTextureEffector() {
    GetManager().AddEntity(this);
}

void CTextureEffector::Update(float dt) {
    // The cast gives null for a missing parent as it does for one of another type.
    const auto* target = dynamic_cast<QuorFramework::CAnimEntity*>(GetParent());
    if (!m_playing || !target || !target->GetAnimation()) {
        return;
    }
    hgeAnimation& animation = *target->GetAnimation();
    const hgeSprite::TextureRect rect = animation.GetTextureRect();
    animation.SetTextureRect(rect.x + m_speed * dt, rect.y, rect.width, rect.height);
}

CTextureEffector* CreateTextureEffector() {
    return new CTextureEffector;
}
