#pragma once

#include <memory>
#include <string>

#include "engine/scene/AutoRegisterEntity.h"
#include "engine/scene/ParticleSystemEntity.h"
#include "engine/scene/RenderClipper.h"
#include "engine/scene/sprites/Animation.h"

class CLevelScreen;

/// A named picture of a level, which may drag a particle system along.
class CGameObject : public CAutoRegisterEntity, public Orvane::CRenderClipper {
public:
    using Animation = std::shared_ptr<Orvane::CAnimation>;

    /// Plays the animation, which must not be null, if it has a speed.
    CGameObject(const std::string& name, Animation animation, float x, float y, float z, float radians, float scaleX,
                float scaleY);

    static constexpr float ToRadians(float degrees) { return degrees * Platform::kPi / 180; }

    void Update(float dt) override;
    void Render() override;

    /// Whether it shows an opaque texel at the screen point.
    bool IsHit(Orvane::Point point) const;

    const Animation& GetAnimation() const { return m_animation; }
    /// Takes a copy.
    void SetAnimation(const Orvane::CAnimation& animation);

    /// The system becomes a sibling of the object. One that follows jumps about within the object's frame.
    /// An earlier system goes on where it is.
    void AddParticleSystem(const std::string& fileName, const std::string& spriteName, bool follow);
    bool HasParticleSystem() const { return m_particles != nullptr; }
    CParticleSystemEntity* GetParticleSystem() const { return m_particles; }
    /// Ends the system and its particles at once.
    void ResetParticleSystem();

    /// Only scripts heed it.
    float GetMaxOpacity() const { return m_maxOpacity; }
    void SetMaxOpacity(float opacity) { m_maxOpacity = Platform::Clamp(opacity, 0, 1); }

    /// For an object that leaves the level's tree: it, and every particle system that it has or gets, still end with
    /// the level.
    void TieTo(CLevelScreen& level);

private:
    void MoveParticles();

    Animation m_animation;
    Orvane::Handle<CParticleSystemEntity> m_particles;
    bool m_particlesFollow = false;
    float m_maxOpacity = 1;
    Orvane::Handle<CLevelScreen> m_level;
};
