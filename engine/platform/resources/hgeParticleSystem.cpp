/*
 * Runs a particle emitter whose settings come from a text file. Each Update with a positive step
 * first moves and ages the living particles and then, while the emission lasts, adds new ones, so
 * a newborn first moves in the following step. The living ones go on after the emission has ended,
 * as long as Update is called. Render derives colour and size from each particle's age and changes
 * nothing in the system.
 */
#include "engine/platform/resources/hgeParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/platform/graphics/hgeSprite.h"
#include "engine/platform/resources/TextReader.h"

namespace {

using Info = hgeParticleSystemInfo;
using Platform::Color;
using Platform::TextReader;

using Key = Platform::KeyOf<Info>;

constexpr Key kKeys[] = {
    {"emission", Key::Fields<&Info::fEmission>},
    {"lifetime", Key::Fields<&Info::fLifetime>},
    {"particle_life", Key::Fields<&Info::fParticleLifeMin, &Info::fParticleLifeMax>},
    {"direction", Key::Fields<&Info::fDirection>},
    {"spread", Key::Fields<&Info::fSpread>},
    {"speed", Key::Fields<&Info::fSpeedMin, &Info::fSpeedMax>},
    {"gravity", Key::Fields<&Info::fGravity>},
    {"size", Key::Fields<&Info::fSizeStart, &Info::fSizeEnd>},
    {"spin", Key::Fields<&Info::fSpinStart, &Info::fSpinEnd>},
    {"color", Key::Fields<&Info::colColorStart, &Info::colColorEnd>},
};

/// Changes nothing unless the whole entry is sound.
bool ReadEntry(TextReader& reader, Info& info) {
    const Key* key = std::ranges::find(kKeys, reader.Word(), &Key::name);
    Info changed = info;
    if (key == std::end(kKeys) || !reader.Accept("=") || !key->read(reader, changed) || !reader.AtLineEnd()) {
        return false;
    }
    info = changed;
    return true;
}

/// Nothing for a file that breaks off within an entry, or has malformed entries only.
std::optional<Info> LoadInfo(const std::string& fileName) {
    const std::optional<std::string> file = hgeRef()->Resource_Load(fileName);
    if (!file) {
        return std::nullopt;
    }
    TextReader reader(*file, fileName);
    Info info;
    bool anySound = false;
    bool anyMalformed = false;
    while (reader.Next()) {
        if (ReadEntry(reader, info)) {
            anySound = true;
            continue;
        }
        anyMalformed = true;
        reader.Complain("malformed entry");
        reader.SkipLine();
        if (reader.AtEnd()) {
            return std::nullopt;
        }
    }
    // A file without entries is no failure: it gives the defaults.
    return anySound || !anyMalformed ? std::optional(info) : std::nullopt;
}

Color Mix(Color from, Color to, float share) {
    Color mixed = 0;
    for (const int shift : {0, 8, 16, 24}) {
        const auto channel = [shift](Color color) { return static_cast<float>((color >> shift) & 0xFF); };
        // Each channel is mixed by itself, and the clamp keeps it from spilling into the next.
        // From 0 to 255 at half share gives 127.5, cut to 127.
        mixed |= static_cast<Color>(Platform::Clamp(std::lerp(channel(from), channel(to), share), 0, 255)) << shift;
    }
    return mixed;
}

}  // namespace

hgeParticleSystem::hgeParticleSystem(const std::string& fileName, std::shared_ptr<hgeSprite> sprite)
    : info(LoadInfo(fileName).value_or(Info{.fEmission = 0})), m_sprite(std::move(sprite)) {}

void hgeParticleSystem::Fire() {
    // Living particles and the fraction still owed are kept.
    m_age = 0;
}

void hgeParticleSystem::Stop(bool killParticles) {
    m_age.reset();
    if (killParticles) {
        m_particles.clear();
    }
}

void hgeParticleSystem::MoveTo(float x, float y, bool moveParticles) {
    if (moveParticles || !m_placed) {
        // The shift is measured from the old place, so m_x and m_y may change only afterwards.
        for (Particle& particle : m_particles) {
            particle.x += x - m_x;
            particle.y += y - m_y;
        }
    }
    m_x = x;
    m_y = y;
    m_placed = true;
}

void hgeParticleSystem::Update(float dt) {
    if (dt > 0) {
        AdvanceParticles(dt);
        Emit(dt);
    }
}

void hgeParticleSystem::AdvanceParticles(float dt) {
    for (Particle& particle : m_particles) {
        particle.angle += std::lerp(info.fSpinStart, info.fSpinEnd, particle.age / particle.life) * dt;
        // Speed before place: from rest, with a gravity of 100 and a step of 0.1, speedY becomes
        // 10 and y grows by 1.
        particle.speedY += info.fGravity * dt;
        particle.x += particle.speedX * dt;
        particle.y += particle.speedY * dt;
        particle.age += dt;
    }
    // Keeps age below life for those that remain, so the shares taken from them stay below 1.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void hgeParticleSystem::Emit(float dt) {
    if (!m_age) {
        return;
    }
    const bool ends = info.fLifetime >= 0 && *m_age + dt >= info.fLifetime;
    // The last step counts only up to the lifetime: at age 0.75 of 1, a step of 0.5 emits for
    // 0.25.
    const float emitting = ends ? info.fLifetime - *m_age : dt;
    m_age = ends ? std::nullopt : std::optional(*m_age + dt);

    // A lifetime that was cut to below the age gives a negative time, and the clamp stops the debt
    // at 0. An emission of 40 over 0.03 seconds gives 1.2: one particle is due and 0.2 stays owed.
    m_owed = Platform::Clamp(m_owed + info.fEmission * emitting, 0, kMaxParticles);
    const int due = Platform::ToInt(m_owed);
    m_owed -= static_cast<float>(due);
    // Particles that find no room are dropped, not owed.
    for (int i = 0; i < due && GetParticlesAlive() < kMaxParticles; ++i) {
        // Spin, colour and size divide by the life, so it must not be 0.
        if (const Particle particle = MakeParticle(); particle.life > 0) {
            m_particles.push_back(particle);
        }
    }
}

hgeParticleSystem::Particle hgeParticleSystem::MakeParticle() const {
    const float direction = info.fDirection + m_hge->Random_Float(-info.fSpread / 2, info.fSpread / 2);
    const float speed = m_hge->Random_Float(info.fSpeedMin, info.fSpeedMax);
    // y grows downwards: direction 0 gives speedY = -speed, which is up, and a quarter turn gives
    // speedX = speed, to the right.
    return {.x = m_x,
            .y = m_y,
            .speedX = speed * std::sin(direction),
            .speedY = -speed * std::cos(direction),
            .life = m_hge->Random_Float(info.fParticleLifeMin, info.fParticleLifeMax)};
}

void hgeParticleSystem::Render() const {
    if (!m_sprite) {
        return;
    }
    hgeSprite sprite = *m_sprite;
    for (const Particle& particle : m_particles) {
        const float share = particle.age / particle.life;
        sprite.SetColor(Mix(info.colColorStart, info.colColorEnd, share));
        sprite.RenderEx(particle.x, particle.y, particle.angle, std::lerp(info.fSizeStart, info.fSizeEnd, share));
    }
}
