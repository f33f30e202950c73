/*
 * Updates, draws and hit-tests one animated picture of a level, together with the particle system
 * it may have. The particles are an entity of their own beside the object, so the object moves
 * them from its Update and ends them explicitly. Once TieTo has set m_level, the object and its
 * particles are registered to end with that level, including systems added later.
 */
#include "src/Screens/Level/GameObject.h"

#include <cmath>
#include <utility>

#include "engine/scene/sprites/HitTests.h"
#include "engine/scene/sprites/Pictures.h"
#include "src/Screens/Level/LevelScreen.h"

using namespace QuorFramework;

namespace {

constexpr float kParticlesZ = 0.001f;
constexpr float kFollowingParticlesRise = 0.1f;

// Counts from the hot spot: a length of 100 with the hot spot at 20 gives a whole number from -20
// to 80.
float RandomOffsetWithin(float length, float hotSpot) {
    return static_cast<float>(hgeRef()->Random_Int(Platform::ToInt(-hotSpot), Platform::ToInt(length - hotSpot)));
}

}  // namespace

CGameObject::CGameObject(const std::string& name, Animation animation, float x, float y, float z, float radians,
                         float scaleX, float scaleY)
    : m_animation(std::move(animation)) {
    SetName(name);
    // Reads the member, as the parameter has been moved from and is null by now.
    if (m_animation->GetSpeed() > 0) {
        m_animation->Play();
    }
    SetXY(x, y);
    SetZ(z);
    SetAngle(radians);
    SetScaleX(scaleX);
    SetScaleY(scaleY);
}

void CGameObject::SetAnimation(const Orvane::CAnimation& animation) {
    m_animation = std::make_shared<Orvane::CAnimation>(animation);
}

void CGameObject::Update(float dt) {
    // A hidden object's animation stands still, though particles that follow go on moving.
    if (IsVisible()) {
        m_animation->Update(dt);
    }
    if (m_particles && m_particlesFollow) {
        MoveParticles();
    }
}

void CGameObject::MoveParticles() {
    const float offsetY = RandomOffsetWithin(m_animation->GetHeight(), m_animation->GetHotSpot().y);
    const float offsetX = RandomOffsetWithin(m_animation->GetWidth(), m_animation->GetHotSpot().x);
    const Placement place = GetScrPlacement();
    // Set anew at each move, so it replaces the depth given in AddParticleSystem.
    m_particles->SetZ(GetScrZ() + kFollowingParticlesRise);
    m_particles->SetXY(place.x + place.scaleX * offsetX, place.y + place.scaleY * offsetY);
}

void CGameObject::Render() {
    if (GetScrOpacity() > 0) {
        ApplyClipping();
        RenderFaded(*m_animation, m_animation->GetColor(), *this);
        RestoreClipping();
    }
}

bool CGameObject::IsHit(Orvane::Point point) const {
    if (!IsVisible() || !(GetScrOpacity() > 0)) {
        return false;
    }
    // The whole diagonal, as the hot spot may lie in a corner.
    const Placement place = GetScrPlacement();
    // A picture of 30 x 40 at scale 1 reaches 50 pixels. The distance is tested first, which
    // spares far points the texel test.
    const float reach = GetScrScale() * std::hypot(m_animation->GetWidth(), m_animation->GetHeight());
    return std::hypot(point.x - place.x, point.y - place.y) < reach &&
           IsPointOverEntitySprite(*this, *m_animation, point);
}

void CGameObject::AddParticleSystem(const std::string& fileName, const std::string& spriteName, bool follow) {
    // Replaces the handle, so from here on ResetParticleSystem reaches the new system and no
    // longer an earlier one.
    m_particles = CreateParticleSystemEntity(fileName, spriteName);
    m_particlesFollow = follow;
    m_particles->GetParticleSystem()->Fire();
    m_particles->SetZ(kParticlesZ);
    m_particles->AttachTo(GetParent());
    if (m_level) {
        m_level->EndWithLevel(m_particles);
    }
}

void CGameObject::ResetParticleSystem() {
    // The handle is emptied first, so HasParticleSystem is false at once and a second call does
    // nothing.
    if (CParticleSystemEntity* particles = std::exchange(m_particles, nullptr)) {
        particles->GetParticleSystem()->Stop(true);
        particles->SetVisible(false);
        particles->Stop();
        particles->Destroy();
    }
}

void CGameObject::TieTo(CLevelScreen& level) {
    // Tying to the same level again must not register the object twice.
    if (m_level != &level) {
        m_level = &level;
        level.EndWithLevel(this);
        level.EndWithLevel(m_particles);
    }
}
