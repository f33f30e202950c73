#pragma once

#include "engine/core/base/HandleList.h"
#include "engine/scene/ParticleSystemEntity.h"

/// Four particle systems that circle an object for a while and then burst. It hands itself to the entity manager.
class Hint : public QuorFramework::CEntity {
public:
    Hint();

    void Update(float dt) override;

    /// Replaces the hint that is showing.
    void ShowOn(CEntity& target);
    /// Bursts now.
    void Clear();

private:
    float m_life = 0;
    Orvane::HandleList<CParticleSystemEntity> m_particles;
};
