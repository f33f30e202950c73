#pragma once

#include "engine/scene/Entity.h"

/// Scrolls the texture of the animation entity that it is attached to. It hands itself to the manager.
/// It is no CEffector, so DestroyEffectors leaves it alone.
class CTextureEffector : public QuorFramework::CEntity {
public:
    CTextureEffector();

    void Update(float dt) override;
    /// Only a paused ancestor holds it up.
    void Stop() override {}

    void AttachToAnimation(CEntity* entity) { AttachTo(entity); }
    void Play() { m_playing = true; }
    /// In texels a second, along x.
    float GetSpeed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

private:
    bool m_playing = false;
    float m_speed = 1;
};

CTextureEffector* CreateTextureEffector();
