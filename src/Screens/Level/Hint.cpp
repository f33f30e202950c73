/*
 * Marks an object with four particle systems that circle it and then burst. ShowOn builds the
 * systems afresh and starts the countdown in m_life; Update turns them and calls Clear when the
 * time is up. Clear can also be called earlier, and by setting m_life to 0 it keeps the countdown
 * from ending a second time.
 */
#include "src/Screens/Level/Hint.h"

#include "engine/core/script/LuaVM.h"
#include "engine/scene/EntityManager.h"

namespace {

constexpr float kCirclingSeconds = 4;
constexpr float kRadiansPerSecond = Platform::kPi;
constexpr float kRadius = 60;
// A quarter turn apart. At half a turn a second they make two rounds in the four seconds.
constexpr Orvane::Point kStartingPoints[] = {{kRadius, 0}, {0, kRadius}, {-kRadius, 0}, {0, -kRadius}};
constexpr float kBurstEmission = 400;

void Burst(hgeParticleSystem& system) {
    hgeParticleSystemInfo& info = system.info;
    // The emission doubles as the mark of a system that has burst, so a repeated Clear does not
    // fire it again.
    if (info.fEmission == kBurstEmission) {
        return;
    }
    info.fEmission = kBurstEmission;
    info.fLifetime = 0.8f;
    info.fSpread = Platform::kTwoPi;
    info.fSpeedMin = 20;
    info.fSpeedMax = 30;
    info.fParticleLifeMin = 1;
    info.fParticleLifeMax = 2;
    system.Fire();
}

}  // namespace

Hint::Hint() {
    // Paused until ShowOn calls Go.
    CEntity::Stop();
    GetManager().AddEntity(this);
}

void Hint::ShowOn(CEntity& target) {
    for (CParticleSystemEntity* particles : m_particles) {
        particles->Destroy();
    }
    m_particles.Clear();
    for (const auto [x, y] : kStartingPoints) {
        auto* particles = CreateParticleSystemEntity("data/ParticleSystem/HintNew.psi", "HintNewParticle");
        particles->AttachTo(this);
        particles->SetXY(x, y);
        m_particles.Add(particles);
    }

    // The position is read once, so the hint does not follow a target that moves later.
    SetScrXY(target.GetScrX(), target.GetScrY());
    SetZ(static_cast<float>(Orvane::CallScriptFunction("GetHintZ", target).AsNumber().value_or(0)));
    Show();
    Go();
    m_life = kCirclingSeconds;
}

void Hint::Update(float dt) {
    const bool wasCircling = m_life > 0;
    m_life -= dt;
    // True just in the frame that crosses zero: 0.01 left and a dt of 0.02 end the circling, and
    // later frames find wasCircling false.
    if (wasCircling && m_life <= 0) {
        Clear();
    }
    for (CParticleSystemEntity* particles : m_particles) {
        hgeVector position = particles->GetPosition();
        position.Rotate(dt * kRadiansPerSecond);
        particles->SetXY(position.x, position.y);
    }
}

void Hint::Clear() {
    m_life = 0;
    for (CParticleSystemEntity* particles : m_particles) {
        if (particles->IsAlive()) {
            Burst(*particles->GetParticleSystem());
        }
    }
}
