#pragma once

#include <memory>
#include <string>

#include "engine/platform/resources/hgeParticleSystem.h"
#include "engine/scene/Entity.h"
#include "engine/scene/RenderClipper.h"

/// A particle system whose emitter follows the entity. It fires in its first update, unless SetGeneration came first,
/// and stands still while it is not visible.
class CParticleSystemEntity : public QuorFramework::CEntity {
public:
    void Update(float dt) override;
    void Render() override;

    virtual void SetParticleSystem(const std::string& fileName, std::shared_ptr<hgeSprite> sprite);
    /// Null while there is none.
    hgeParticleSystem* GetParticleSystem() const { return m_system.get(); }

    /// Switching it off lets the living particles live on.
    void SetGeneration(bool on);
    /// Whether the direction of the emission turns with the entity.
    void AffectedByEntityAngle(bool affected) { m_affectedByAngle = affected; }
    void SetClipRect(float x, float y, float width, float height) { m_clipper.SetClippingRect(x, y, width, height); }

private:
    void Advance(float dt);

    std::unique_ptr<hgeParticleSystem> m_system;
    bool m_started = false;
    bool m_affectedByAngle = false;
    Orvane::CRenderClipper m_clipper;
};

/// With the resource script's sprite of that name. The manager owns it.
CParticleSystemEntity* CreateParticleSystemEntity(const std::string& fileName, const std::string& spriteName);
