/*
 * Runs particle systems from small descriptions with time steps chosen so that counts and pixels
 * can be worked out by hand. Fired writes the description, loads it and starts the system; the
 * tests then advance it with Update and count or draw what is alive.
 */
#include "engine/platform/resources/hgeParticleSystem.h"

#include <gmock/gmock.h>

#include <limits>

#include "engine/platform/graphics/hgeSprite.h"
#include "tests/engine/platform/resources/ResourceFixture.h"

namespace {

class ParticleSystemTest : public Testing::ResourceFixture {
protected:
    hgeParticleSystem Fired(std::string_view file) {
        Write("sparks.psi", file);
        hgeParticleSystem system("sparks.psi", m_sprite);
        system.Fire();
        return system;
    }

    std::shared_ptr<hgeSprite> m_sprite = std::make_shared<hgeSprite>(0, 0, 0, 4, 4);
};

TEST_F(ParticleSystemTest, EmitsAtItsRateForItsLifetime) {
    hgeParticleSystem system = Fired("emission = 6 ; a second\r\nlifetime = 1\r\nparticle_life = 10, 10\r\n");
    for (int step = 0; step < 16; ++step) {
        // Each step is due only 0.75 of a particle, so the remainder has to carry over. The second
        // eight steps lie past the lifetime and add none.
        system.Update(0.125F);
    }
    EXPECT_EQ(system.GetParticlesAlive(), 6);
    EXPECT_FALSE(system.IsEmitting());

    system.Fire();
    system.Update(0.5F);
    system.Stop();
    system.Update(0.5F);
    EXPECT_EQ(system.GetParticlesAlive(), 9);
    // The first six are now at least 10 seconds old and die; the three of the second firing are at
    // most 9.
    system.Update(8);
    EXPECT_EQ(system.GetParticlesAlive(), 3);
    system.Stop(true);
    EXPECT_EQ(system.GetParticlesAlive(), 0);
}

TEST_F(ParticleSystemTest, AParticleFliesGrowsAndChangesColour) {
    hgeParticleSystem system = Fired(
        "emission = 1\nlifetime = 1\nparticle_life = 2, 2\ndirection = 1.5707964\nspread = 0\nspeed = 30, 30\n"
        "gravity = 10\nsize = 1, 3\ncolor = FFC80000, FF0000C8\n");
    system.Update(1);
    system.MoveTo(20, 20);
    system.MoveTo(90, 90);
    system.Update(1);
    Draw([&] { system.Render(); });
    // At half its life the particle has scale 2, so the 4 pixel sprite covers 8, and each colour
    // channel is halfway, C8 / 2 = 64. The place fits a start at (20, 20) plus 30 of speed to the
    // right and 10 of gravity; the move to (90, 90) does not drag it along.
    EXPECT_EQ(Pixel(50, 30), 0xFF640064);
    EXPECT_EQ(Pixel(57, 37), 0xFF640064);
    EXPECT_EQ(Pixel(58, 38), Platform::kBlack);
    // The sprite is shared, so the tint used for drawing must not stay on it.
    EXPECT_EQ(m_sprite->GetColor(), Platform::kWhite);
}

TEST_F(ParticleSystemTest, WildValuesStayWithinTheLimit) {
    hgeParticleSystem system = Fired("emission = 1000000\n");
    for (const float wild : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -1e30F}) {
        system.info.fDirection = wild;
        system.Update(wild);
        system.Update(0.1F);
        Draw([&] { system.Render(); });
        EXPECT_EQ(system.GetParticlesAlive(), hgeParticleSystem::kMaxParticles);
    }
}

TEST_F(ParticleSystemTest, SkipsAMalformedEntryAndRefusesABrokenFile) {
    const hgeParticleSystem mended = Fired("emission = 7\nspeed = 99, nan\ngravity = 3\n");
    // The readable 99 is dropped with its bad partner: an entry counts as a whole or not at all.
    EXPECT_EQ(mended.info.fSpeedMin, hgeParticleSystemInfo{}.fSpeedMin);
    EXPECT_EQ(mended.info.fGravity, 3);
    EXPECT_THAT(PlainLog(), testing::HasSubstr("sparks.psi, line 2"));

    for (const char* file : {"emission = 7\nspeed = 1,", "emission = 1e30\n", "\x89PNG\n\x1A\n"}) {
        hgeParticleSystem broken = Fired(file);
        broken.Update(1);
        EXPECT_EQ(broken.GetParticlesAlive(), 0) << file;
    }
}

}  // namespace
