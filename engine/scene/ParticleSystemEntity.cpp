/*
 * Runs an hgeParticleSystem on behalf of an entity: updates advance it, and rendering moves it to
 * the entity's screen position and draws it within the clip rectangle. Until a particle system has
 * been set, updating and rendering do nothing.
 */
#include "engine/scene/ParticleSystemEntity.h"

#include <utility>

#include "engine/scene/EntityManager.h"
#include "engine/scene/sprites/Pictures.h"

void CParticleSystemEntity::SetParticleSystem(const std::string& fileName, std::shared_ptr<hgeSprite> sprite) {
    m_system = std::make_unique<hgeParticleSystem>(fileName, std::move(sprite));
}

void CParticleSystemEntity::SetGeneration(bool on) {
    if (!m_system) {
        return;
    }
    if (on) {
        m_system->Fire();
    } else {
        m_system->Stop();
    }
    // Reached only with a system, so an entity without one keeps trying in Update and never gets
    // to Advance, which uses the pointer unchecked.
    m_started = true;
}

void CParticleSystemEntity::Update(float dt) {
    if (!m_started) {
        SetGeneration(true);
    } else if (IsVisible()) {
        Advance(dt);
    }
}

void CParticleSystemEntity::Advance(float dt) {
    // The angle is added for this one update and then taken out again. Left in, it would pile up:
    // an entity at 0.5 would emit at 0.5, then 1.0, then 1.5.
    const float direction = m_system->info.fDirection;
    if (m_affectedByAngle) {
        m_system->info.fDirection += GetScrAngle();
    }
    m_system->Update(dt);
    m_system->info.fDirection = direction;
}

void CParticleSystemEntity::Render() {
    if (!m_system) {
        return;
    }
    const Placement placement = GetScrPlacement();
    m_system->MoveTo(placement.x, placement.y);

    m_clipper.ApplyClipping();
    m_system->Render();
    m_clipper.RestoreClipping();
}

CParticleSystemEntity* CreateParticleSystemEntity(const std::string& fileName, const std::string& spriteName) {
    auto* entity = QuorFramework::CreateManaged<CParticleSystemEntity>();
    entity->SetParticleSystem(fileName, QuorFramework::FindSprite(spriteName));
    return entity;
}
