#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/HGE.h"

class hgeSprite;

/// How a system emits. Times are in seconds, lengths in pixels, angles in radians.
struct hgeParticleSystemInfo {
    float fEmission = 40;  ///< Particles a second.
    float fLifetime = -1;  ///< Of the emission; negative for ever.
    float fParticleLifeMin = 0.5F, fParticleLifeMax = 1;
    float fDirection = 0;              ///< 0 is up, and it grows clockwise.
    float fSpread = Platform::kTwoPi;  ///< The whole width of the fan.
    float fSpeedMin = 10, fSpeedMax = 20;
    float fGravity = 0;                  ///< Downwards.
    float fSizeStart = 1, fSizeEnd = 1;  ///< Scale factors of the sprite.
    float fSpinStart = 0, fSpinEnd = 0;  ///< Turning speeds.
    Platform::Color colColorStart = Platform::kWhite, colColorEnd = Platform::kWhite;
};

/// An emitter and its living particles. It starts stopped.
class hgeParticleSystem {
public:
    static constexpr int kMaxParticles = 500;

    /// A file that is missing, cut short or nonsense is logged and emits nothing. Without a sprite nothing is drawn.
    hgeParticleSystem(const std::string& fileName, std::shared_ptr<hgeSprite> sprite);

    /// Starts the emission at age 0.
    void Fire();
    void Stop(bool killParticles = false);
    /// The first move always takes the particles along, since they were born before the emitter had a place.
    void MoveTo(float x, float y, bool moveParticles = false);
    void Update(float dt);
    /// Leaves the sprite's colour as it was.
    void Render() const;

    bool IsEmitting() const { return m_age.has_value(); }
    int GetParticlesAlive() const { return static_cast<int>(m_particles.size()); }

    /// May be changed at any time.
    hgeParticleSystemInfo info;

private:
    struct Particle {
        float x = 0, y = 0;
        float speedX = 0, speedY = 0;
        float angle = 0;
        float age = 0, life = 0;
    };

    void AdvanceParticles(float dt);
    void Emit(float dt);
    Particle MakeParticle() const;

    hgeRef m_hge;
    std::shared_ptr<hgeSprite> m_sprite;
    std::vector<Particle> m_particles;
    std::optional<float> m_age;  ///< Nothing while stopped.
    float m_owed = 0;            ///< The fraction of a particle that earlier steps did not emit.
    float m_x = 0, m_y = 0;
    bool m_placed = false;
};
