/*
 * Tests effectors, which change their target over time: most runs set keys on a channel, play, and
 * read the target after each frame. The fixture attaches a managed effector to a managed target
 * and gives scripts a helper that replaces the keys for x. Play itself already sets the first
 * values, before any update, so traces begin one step after it. Later tests use effectors and
 * targets made natively, with screen coordinates or keys laid along a spline.
 */
#include <climits>

#include "engine/scene/effectors/AnimationEffector.h"
#include "engine/scene/effectors/SplineKeys.h"
#include "engine/scene/sprites/Pictures.h"
#include "tests/engine/scene/SceneTest.h"

namespace QuorFramework {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Channel = CAnimationEffector::Channel;

struct EffectorsTest : Testing::SceneTest {
    EffectorsTest() {
        // The helper takes pairs of time and value for channel 1, which is x. It also sets the
        // animation time back to 0, since a longer run from an earlier case would otherwise set
        // the length.
        Lua(R"(
            target = CreateAutoRegisterEntity()
            effector = CreateAnimationEffector()
            effector:AttachTo(target)
            function keys(...)
                local list = {...}
                effector:EraseAllKeys()
                effector:SetAnimationTime(0)
                for i = 1, #list, 2 do effector:SetKey(1, list[i], list[i + 1]) end
            end
        )");
        Admit();
    }
};

TEST_F(EffectorsTest, RunsFollowTheirKeysAndMode) {
    struct Case {
        const char* setUp;
        int mode;
        float step;
        std::vector<std::string> xs;  ///< After Play, and then after each frame.
        // Whether the effector is paused after the last frame in xs. A run that lands exactly on
        // its end pauses in the frame after; one that would pass it pauses at once.
        bool ends;
    };
    // Keys may come in any order, a second key at the same time replaces the first, and a time
    // that is no number is ignored, so the case with 0 / 0 runs like plain keys(0, 0, 1, 100).
    // Before its first key a run holds that key's value: with keys at 1 and 2, x stays 10 until
    // time 1 and is 15 at 1.5.
    const std::vector<Case> cases{
        {"keys(0, 0, 1, 100)", 0, 0.25F, {"0", "25", "50", "75", "100", "100"}, true},
        {"keys(0, 0, 1, 100)", 2, 0.5F, {"0", "50", "100"}, false},
        {"keys(0, 0, 1, 100)", 1, 0.75F, {"100", "25", "0"}, true},
        // What is left of a frame at an end is dropped.
        {"keys(0, 0, 1, 100)", 4, 0.75F, {"0", "75", "0", "75"}, false},
        {"keys(0, 0, 1, 100)", 5, 0.75F, {"100", "25", "100", "25"}, false},
        {"keys(0, 0, 1, 100)", 9, 0.75F, {"100", "25", "0", "75", "100", "25"}, false},
        {"keys(1, 7, 0, 0, 1, 100, 0 / 0, 5)", 0, 0.5F, {"0", "50", "100", "100"}, true},
        {"keys(1, 10, 2, 20)", 0, 0.5F, {"10", "10", "10", "15"}, false},
        // Keys before time 0.
        {"keys(-3, 9, -1, 0, 1, 100)", 0, 0.5F, {"50", "75", "100"}, false},
        {"keys(-1, 9, 0, 20, 1, 100)", 0, 0.5F, {"20", "60"}, false},
        {"keys(-2, 3, -1, 4)", 0, 0.5F, {"3", "4"}, true},
        // One key a frame.
        {"keys(0, 0, 0.25, 1, 0.5, 2, 0.75, 3, 16, 64)", 0, 1, {"0", "1", "2", "3", "16"}, false},
        {"keys(0, 0, 15.5, 62, 15.75, 2, 16, 1)", 1, 1, {"1", "2", "62", "52"}, false},
    };
    for (const Case& run : cases) {
        SCOPED_TRACE(run.setUp + (" in mode " + std::to_string(run.mode)));
        Lua(run.setUp + (" effector:SetMode(" + std::to_string(run.mode) + ") effector:Play()"));
        EXPECT_EQ(Eval("target:GetX()"), run.xs.front());
        // The first entry was checked right after Play, hence one frame less than there are
        // values.
        EXPECT_EQ(Trace("target:GetX()", run.step, static_cast<int>(run.xs.size()) - 1),
                  std::vector(run.xs.begin() + 1, run.xs.end()));
        EXPECT_EQ(Eval("effector:IsPaused()"), run.ends ? "true" : "false");
    }
}

TEST_F(EffectorsTest, EachChannelSetsItsOwnValueAndOtherNumbersNone) {
    const std::string state =
        "target:GetX(), target:GetY(), target:GetAngle(), target:GetOpacity(), target:GetScaleX(), target:GetScaleY()";
    Lua("for _, channel in ipairs{0, 8, -1, 1e20, -1e20, 0 / 0} do effector:SetKey(channel, 9, 9) end effector:Play()");
    Advance(0.25F);
    // None of these numbers names a channel, so there are no keys, the target keeps its defaults
    // and the run is over at once.
    EXPECT_EQ(Eval(state + ", effector:IsPaused()"), "0 0 0 1 1 1 true");

    Lua("for channel, value in ipairs{10, 20, 3, -1, 5} do effector:SetKey(channel, 0, value) end effector:Play()");
    // The list index is the channel: x, y, angle, opacity and both scales. The opacity of -1 ends
    // up as 0.
    EXPECT_EQ(Eval(state), "10 20 3 0 5 5");
    Lua("effector:SetKey(6, 0, 6) effector:SetKey(7, 0, 7) effector:Play()");
    // Channels 6 and 7 set one scale each and win over channel 5, which still has its key.
    EXPECT_EQ(Eval(state), "10 20 3 0 6 7");
}

TEST_F(EffectorsTest, ADelayedRunShowsItsFirstValuesAndThenTakesAWholeFrame) {
    Lua("keys(0, 10, 1, 110) effector:PlayAt(0.6)");
    // The delay of 0.6 ends in the third frame, which counts as a whole 0.25: 10 + 100 * 0.25 =
    // 35, not just the 0.15 left over.
    EXPECT_THAT(Trace("target:GetX()", 0.25F, 4), ElementsAre("10", "10", "35", "60"));
}

TEST_F(EffectorsTest, TheTargetIsVisibleOnlyDuringTheLifeTime) {
    Lua("effector:SetLifeTime(1, 2) effector:SetToStart() assert(not target:IsVisible())");
    // An animation time of 3 lets the run go on past the life time, so the target can be seen to
    // vanish. Both ends belong to the life time: it is visible at 1 and at 2.
    Lua("effector:SetToFinish() assert(target:IsVisible()) effector:SetAnimationTime(3) effector:Play()");
    EXPECT_THAT(Trace("target:IsVisible()", 0.5F, 5), ElementsAre("false", "true", "true", "true", "false"));
}

TEST_F(EffectorsTest, KeysMayGoInTheMiddleOfARun) {
    Lua("keys(0, 0, 1, 1, 2, 2) effector:SetMode(1) effector:Play()");
    Advance(0.25F);
    Lua("effector:EraseAllKeys() effector:SetKey(1, 1, 5)");
    // The reversed run has come from 2 down to 1.75. After the exchange of keys, x keeps that
    // value for one frame before the new key's 5 shows.
    EXPECT_THAT(Trace("target:GetX()", 1, 2), ElementsAre("1.75", "5"));
}

TEST_F(EffectorsTest, NobodyUpdatesAnEffectorThatAScriptConstructs) {
    // Only the Create functions hand an effector to the manager. This one has no target either, so
    // its first Play leaves it paused; later, Play sets the first value and no frame moves it on.
    Lua("e = AnimationEffector() e:SetKey(1, 0, 5) e:SetKey(1, 1, 9) e:Play() assert(e:IsPaused())");
    Lua("e:SetToFinish() e:AttachTo(target) e:Play()");
    EXPECT_THAT(Trace("target:GetX()", 0.5F, 2), ElementsAre("5", "5"));
}

TEST_F(EffectorsTest, ATargetIsFoundByNameOnceItIsAdmitted) {
    Lua("target:SetName('a') b = CreateSprite() b:SetName('b') b:AttachTo(target) effector:AttachTo('a.b')");
    // The name is not found while b waits to be admitted, so the call only logs a warning and the
    // effector keeps its old target.
    EXPECT_EQ(Eval("effector:GetParent() == target"), "true");
    EXPECT_THAT(LogRows("Warning"), Contains("Attaching to a NULL object"));
    Admit();
    Lua("effector:AttachTo('a.b') assert(effector:GetParent() == b)");
}

TEST_F(EffectorsTest, ScreenKeysAllowForTheTargetsParent) {
    auto* parent = CreateManaged<CEntity>();
    auto* target = CreateManaged<CEntity>();
    auto* effector = CreateManaged<CAnimationEffector>(CAnimationEffector::Coordinates::Screen);
    parent->SetXY(100, 200);
    target->AttachTo(parent);
    effector->AttachTo(target);
    effector->SetKey(Channel::X, 0, 110);
    effector->SetKey(Channel::Y, 0, 220);
    effector->SetKey(Channel::Y, -1, 999);
    effector->EraseKeysAt(Channel::Y, -1);
    effector->SetToFinish();
    // The parent's position is taken off the keys: (110, 220) - (100, 200). The key at time -1 has
    // been erased again and has no say.
    EXPECT_EQ(target->GetPosition(), hgeVector(10, 20));
}

TEST_F(EffectorsTest, ASplineGivesKeysAlongItsCurve) {
    auto* target = CreateManaged<CEntity>();
    auto* effector = CreateManaged<CAnimationEffector>();
    effector->AttachTo(target);
    MakePositionKeysBySpline(*effector, {0, 0}, {0, 64}, {128, 0}, {64, 64}, 4, 2, 1);
    effector->Play();
    // The keys start at time 1, so this brings the run to the start of the curve.
    effector->Update(1);
    // The points of the curve at each quarter. The third point given is the end and the second and
    // fourth pull the curve; halfway that makes x = 3 / 8 * 64 + 128 / 8 = 40.
    for (const hgeVector expected : {hgeVector(11, 36), {40, 48}, {81, 36}, {128, 0}}) {
        effector->Update(0.5F);
        EXPECT_EQ(target->GetPosition(), expected);
    }
    EXPECT_EQ(effector->GetAnimationTime(), 3);

    // Even with no steps the start gets its key. The largest possible count must also come to an
    // end, with the last key close to time 10.
    MakePositionKeysBySpline(*effector, {}, {}, {}, {}, 0, 1, 7);
    EXPECT_TRUE(effector->FindKey(Channel::Y, 7));
    MakePositionKeysBySpline(*effector, {}, {}, {}, {}, UINT_MAX, 10, 0);
    EXPECT_NEAR(effector->GetAnimationTime(), 10, 0.01);
}

TEST_F(EffectorsTest, ATextureEffectorScrollsUntilAnAncestorStops) {
    Lua(R"(
        picture = CreateAnimationEntity()
        scroller = CreateTextureEffector()
        scroller:AttachToAnimation(picture)
        scroller:SetSpeed(-30)
        scroller:Play()
        scroller:Stop()
        picture:DestroyEffectors()
        local misplaced = CreateTextureEffector()
        misplaced:AttachToAnimation(target)
        misplaced:Play()
    )");
    // The picture has no animation yet, so these two seconds scroll nothing.
    Advance(1, 2);
    Lua("picture:SetAnimRef('Strip')");
    Advance(1, 4);
    Lua("picture:Stop()");
    Advance(1);
    // Four seconds at -30. Neither the scroller's own Stop nor DestroyEffectors on the picture
    // ended it, but stopping the picture did, or a fifth second would have made it -150.
    EXPECT_EQ(FindAnimation("Strip")->GetTextureRect().x, -120);
}

}  // namespace
}  // namespace QuorFramework
