/*
 * Builds one tree from a script, with sprites, an animation, a composition, particles and a
 * region, lets an effector move the root, and then checks positions, drawing order and complete
 * removal together.
 */
#include "tests/engine/scene/SceneTest.h"

namespace {

using QuorFramework::CCountBase;
using testing::ElementsAre;
using ScriptedSceneTest = Testing::SceneTest;

// One tree of every kind of picture, moved by one effector at its root.
TEST_F(ScriptedSceneTest, ATreeThatAScriptBuildsMovesAsOneAndDrawsInOrder) {
    Write("dense.psi", "emission = 200\nparticle_life = 9, 9\nspread = 0\nspeed = 100, 100\n");
    Lua(R"(
        root = CreateAutoRegisterEntity()
        local function place(entity, x, y, z)
            entity:AttachTo(root)
            entity:SetXY(x, y)
            entity:SetZ(z)
            return entity
        end

        local back = place(CreateSprite(), 0, 0, -1)
        back:SetSprite("blue.png")
        local front = place(CreateAnimationEntity(), 0, -10, 1)
        front:SetAnimRef("Strip")
        front:Play()
        local top = place(CreateSprite(), -15, 0, -10)
        top:SetSprite("red.png")
        top:SetLayer(2)

        local sequence = place(CreateCompositionSequence(), 0, 0, 2)
        local element = CreateCompositionElement("green.png")
        sequence:AddElement(element)
        element:AttachTo(sequence)
        element:SetXY(5, -10)
        sequence:SetClippingRect(310, 0, 100, 768)
        sequence:Play()

        place(CreateParticleSystemEntity("dense.psi", "Spark"), 0, 200, 0)
        region = place(CreateRegionEntity(), 0, 0, 0)
        for _, corner in ipairs{{0, 0}, {10, 0}, {10, 10}} do region:AddPoint(corner[1], corner[2]) end

        local mover = CreateAnimationEffector()
        mover:AttachTo(root)
        mover:SetKey(1, 0, 100)
        mover:SetKey(1, 0.75, 300)
        mover:SetKey(2, 0, 100)
        mover:Play()
    )");
    // The move ends at 0.75 seconds, so the root rests at (300, 100). At 4 frames a second the
    // strip has then just reached its fourth picture, the white one.
    Run(0.8F, 0.025F);

    // The region is asked in its own coordinates: its triangle does not move with the root.
    EXPECT_EQ(Eval("root:GetX(), region:Intersect(5, 2), region:Intersect(5, 8)"), "300 true false");
    // Top, over the back, which lies under the front (its last frame), which lies under the composition where that is
    // not clipped off.
    EXPECT_THAT((std::array{Pixel(289, 100), Pixel(290, 100), Pixel(295, 100), Pixel(300, 100), Pixel(309, 100),
                            Pixel(310, 100), Pixel(324, 100), Pixel(325, 100)}),
                ElementsAre(kRed, kRed, kBlue, kWhite, kWhite, kGreen, kGreen, kBlack));
    EXPECT_EQ(Pixel(300, 298), kGreen) << "the newest particles leave the emitter";

    Lua("root:Destroy()");
    Step();
    Step();
    EXPECT_EQ(Pixel(300, 100), kBlack);
    // The whole tree goes with its root, although the script's globals root and region still refer
    // to two of its entities.
    EXPECT_EQ(CCountBase::GetLiveCount(), 0);
}

}  // namespace
