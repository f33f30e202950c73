/*
 * Runs a plain jet that emits 10 particles a second at 100 pixels a second, and checks it by its
 * particle count or by the pixels on its path.
 */
#include "engine/scene/ParticleSystemEntity.h"

#include "tests/engine/scene/SceneTest.h"

namespace {

struct ParticleSystemEntityTest : Testing::SceneTest {
    ParticleSystemEntityTest() {
        Write("jet.psi", "emission = 10\nparticle_life = 9, 9\nspread = 0\nspeed = 100, 100\n");
    }
};

TEST_F(ParticleSystemEntityTest, ItFiresInItsFirstUpdateAndFreezesWhileHidden) {
    auto* entity = CreateParticleSystemEntity("jet.psi", "Spark");
    const hgeParticleSystem& system = *entity->GetParticleSystem();
    // The first update admits the entity and the second fires the system, so particles come only
    // with the third: 10 a second for one second.
    Advance(1, 2);
    EXPECT_EQ(system.GetParticlesAlive(), 0);
    Advance(1);
    EXPECT_EQ(system.GetParticlesAlive(), 10);
    entity->Hide();
    Advance(1);
    entity->Show();
    entity->SetGeneration(false);
    Advance(1);
    // The hidden second added none, nor did the one without generation, and with a life of 9
    // seconds none has died.
    EXPECT_EQ(system.GetParticlesAlive(), 10);
}

TEST_F(ParticleSystemEntityTest, TheJetStartsAtTheScreenPositionHoweverScaledAndTurnsWithTheEntity) {
    Lua(R"(
        local jet = CreateParticleSystemEntity("jet.psi", "Spark")
        jet:SetXY(100, 150)
        jet:SetScale(2)
        jet:SetAngle(math.pi / 2)
        jet:AffectedByEntityAngle(true)
        local idle = CreateParticleSystemEntity("jet.psi", "Spark")
        idle:SetXY(500, 500)
        idle:SetGeneration(false)
    )");
    Advance(0.1F, 20);
    Redraw();
    // The jet starts at (100, 150) and runs right because of the quarter turn. The black pixels
    // rule out a jet that still goes up, a start doubled to (200, 300) by the scale, and emission
    // by the idle system.
    EXPECT_EQ(Pixel(250, 150), kGreen);
    EXPECT_EQ(Pixel(100, 100), kBlack);
    EXPECT_EQ(Pixel(250, 300), kBlack);
    EXPECT_EQ(Pixel(500, 450), kBlack);
}

TEST_F(ParticleSystemEntityTest, ItIsClipped) {
    auto* entity = CreateParticleSystemEntity("jet.psi", "Spark");
    entity->SetXY(100, 300);
    entity->SetClipRect(0, 250, 200, 100);
    Advance(0.1F, 20);
    Redraw();
    EXPECT_EQ(Pixel(100, 250), kGreen);
    EXPECT_EQ(Pixel(100, 249), kBlack);
}

TEST_F(ParticleSystemEntityTest, WhatIsMissingDrawsNothing) {
    Lua(R"(CreateParticleSystemEntity('missing.psi', 'Spark'):SetXY(100, 300)
           CreateParticleSystemEntity('jet.psi', 'Missing'):SetXY(200, 300))");
    auto* empty = QuorFramework::CreateManaged<CParticleSystemEntity>();
    empty->SetXY(300, 300);
    empty->SetGeneration(true);
    Advance(0.1F, 5);
    Redraw();
    // Where each jet would have gone by now, straight up.
    for (const int x : {100, 200, 300}) {
        EXPECT_EQ(Pixel(x, 270), kBlack) << x;
    }
}

}  // namespace
