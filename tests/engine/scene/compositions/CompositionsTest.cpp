/*
 * Tests composition sequences: timelines that own elements, draw them, and drive them through
 * their effectors. The fixture hangs one sequence under a root and leaves helpers in Lua's globals
 * that add elements, elements whose x tells their time, and nested sequences with an end action.
 * The tests build on these, advance by fixed steps, and compare traces, notes or pixels. Ownership
 * matters throughout: an element belongs to one sequence at most, and one that was removed lives
 * only as long as a script refers to it.
 */
#include "engine/scene/compositions/CompositionSequence.h"
#include "tests/engine/scene/SceneTest.h"

namespace Orvane {
namespace {

using QuorFramework::CCountBase;
using testing::ElementsAre;

struct CompositionsTest : Testing::SceneTest {
    CompositionsTest() {
        Lua(R"(
            root = CreateAutoRegisterEntity()
            sequence = CreateCompositionSequence()
            sequence:AttachTo(root)

            function add(name, x, y, owner)
                local element = CreateCompositionElement(name .. ".png")
                element:SetName(name)
                element:SetXY(x, y)
                ;(owner or sequence):AddElement(element)
                return element
            end

            -- Its x is a hundred times its time.
            function addRunner(owner)
                local element = add("red", 0, 0, owner)
                element:GetEffector():SetKey(1, 0, 0)
                element:GetEffector():SetKey(1, 8, 800)
                return element
            end

            function nest(duration, endAction)
                local inner = CreateCompositionSequence()
                inner:SetDuration(duration)
                inner:SetEndAction(endAction)
                sequence:AddElement(inner)
                inner:Play()
                return inner
            end
        )");
        // With root and sequence admitted here, the first Advance of a test already moves the
        // timeline.
        Admit();
    }

    // The second collection frees what the finalizers of the first have let go, and the empty
    // update gives the manager its turn to delete.
    void CollectGarbage() {
        Lua("collectgarbage() collectgarbage()");
        Admit();
    }
};

TEST_F(CompositionsTest, TheFirstElementIsOnTopAndAllAreClipped) {
    Lua("add('red', 100, 100) add('green', 110, 100) sequence:SetClippingRect(105.9, 100, 20.9, 50)");
    Lua("above = CreateSprite() above:SetSprite('blue.png') above:SetXY(300, 300) above:SetZ(1)");
    Step();
    // Red covers 100 to 119 and green 110 to 129. The clipping is cut to start at 105 with a width
    // of 20, so 124 is the last column drawn. The sprite above the sequence is drawn whole, so the
    // clipping does not outlast it.
    EXPECT_THAT((std::array{Pixel(104, 110), Pixel(105, 110), Pixel(119, 110), Pixel(124, 110), Pixel(125, 110)}),
                ElementsAre(kBlack, kRed, kRed, kGreen, kBlack));
    EXPECT_EQ(Pixel(300, 300), kBlue);

    // A new sequence has no clipping, and assigning from it removes the one here.
    Lua("sequence:AssignClippingRect(CreateCompositionSequence())");
    Step();
    EXPECT_EQ(Pixel(125, 110), kGreen);
}

TEST_F(CompositionsTest, AnElementFollowsItsParentElementUntilThatIsGone) {
    // Parents are registered by name before the elements exist and also hold when the child is
    // added first. A name that never turns up leaves the element without a parent.
    Lua(R"(
        sequence:RegisterParentInfo("green", "red")
        sequence:RegisterParentInfo("red", "missing")
        child, parent = add("green", 50, 0), add("red", 200, 200)
        parent:SetHotSpot(10, 10)
        parent:SetAngle(math.pi / 2)
        parent:SetScale(2)
    )");
    Step();
    // The child's place counts from the parent's corner, not its hot spot: (50 - 10, 0 - 10) =
    // (40, -10), doubled and turned to (20, 80). With the parent at (200, 200), the child covers
    // 180 to 219 by 280 to 319.
    EXPECT_THAT((std::array{Pixel(181, 181), Pixel(181, 281), Pixel(218, 318)}), ElementsAre(kRed, kGreen, kGreen));

    // Making the child its parent's parent would close a circle and is refused, so the child still
    // follows the move to 400.
    Lua("parent:SetParentElement(child) assert(parent:GetParentElement() == nil) parent:SetX(400)");
    Step();
    EXPECT_EQ(Pixel(400, 300), kGreen);

    Lua("sequence:RemoveElement(parent) parent = nil");
    CollectGarbage();
    Step();
    EXPECT_EQ(Eval("child:GetParentElement()"), "nil");
    // With its parent gone, the child is back at its own (50, 0), unscaled and unturned.
    EXPECT_EQ(Pixel(60, 10), kGreen);
}

TEST_F(CompositionsTest, OpacityAndBlendColourAreHandedDown) {
    Lua("add('strip', 0, 0):AttachTo(sequence) sequence:SetBlendColor(0xFF00FFFF) root:SetOpacity(0.5)");
    Step();
    // White times the blend colour leaves green and blue, and half opacity over black halves them.
    // A second drawing would make them brighter.
    EXPECT_EQ(Pixel(70, 10), 0xFF007F7F) << "drawn once, though it is attached";
    // An opacity this close to 0 draws nothing at all, not even a faint trace.
    Lua("root:SetOpacity(0.009)");
    Step();
    EXPECT_EQ(Pixel(70, 10), kBlack);
    Lua("sequence:SetConsiderParentOpacity(false) add('blue', 100, 0)");
    Step();
    EXPECT_EQ(Pixel(110, 10), kBlue);
}

TEST_F(CompositionsTest, ACyclicTimelineRestartsItsElements) {
    Lua("e = addRunner() sequence:SetDuration(2) sequence:SetSpeed(2) sequence:SetCyclic(true) sequence:PlayAt(0.75)");
    // At speed 2 a frame of 0.5 is worth 1. The delay of 0.75 ends during the second frame, which
    // then counts in full. The end, 2, is shown for one frame before the timeline starts over.
    EXPECT_THAT(Trace("sequence:GetCurrentTime(), e:GetX()", 0.5F, 5),
                ElementsAre("0 0", "1 100", "2 200", "0 0", "1 100"));
    Lua("sequence:Pause()");
    Advance(0.25F);
    Lua("sequence:Resume()");
    EXPECT_THAT(Trace("e:GetX()", 0.25F, 1), ElementsAre("150"));
    // A Resume with nothing paused starts the run again from 0.
    Lua("sequence:Resume() assert(e:GetX() == 0)");
    // Rewinding to the end takes the element to its own last key, at 8, while the sequence's time
    // stops at its duration.
    Lua("sequence:Rewind(true) assert(e:GetX() == 800 and sequence:GetCurrentTime() == 2)");
}

TEST_F(CompositionsTest, TheEndActionRunsAfterAStopButBeforeADestruction) {
    Lua(R"(
        function First(ended)
            note("first", ended:IsPaused())
            ended:SetEndAction("Second")
            ended:SetDestroysOnEnd(true)
            ended:Play()
        end
        function Second(ended) note("second", ended:IsPaused(), ended:IsVisible()) end
        element = addRunner()
        sequence:SetDuration(1)
        sequence:SetDestroysOnEnd(false)
        sequence:SetEndAction("First")
        sequence:Play()
    )");
    // Each run of length 1 needs two frames of 0.75. The first end action finds the sequence
    // paused and plays it again; the second runs while it is still visible and not paused, and
    // then the sequence is deleted with its element. Only root is left.
    Advance(0.75F, 6);
    EXPECT_THAT(TakeNotes(), ElementsAre("first true", "second false true"));
    EXPECT_NE(ErrorOf("element:GetX()"), "");
    EXPECT_EQ(CCountBase::GetLiveCount(), 1);
}

TEST_F(CompositionsTest, SynchronisedFramesShowOverTheLifeTime) {
    Lua(R"(
        local element = add("strip", 0, 0)
        animation = element:GetTexture()
        animation:SetTextureRect(0, 0, 20, 20)
        animation:SetFrames(4)
        animation:SetMode(0)
        element:SetFrameSynchronizationActive(true)
        element:GetEffector():SetLifeTime(2, 5)
        sequence:SetDuration(9)
        sequence:Play()
    )");
    // The four pictures are spread over the life time from 2 to 5. At time 4, two thirds have
    // passed, 2 / 3 * 4 = 2.67, which gives the third picture, blue. Time 5 still shows the last
    // one, and outside the life time nothing is drawn.
    for (const Platform::Color expected : {kBlack, kRed, kGreen, kBlue, kWhite, kBlack}) {
        Advance(1);
        Redraw();
        EXPECT_EQ(Pixel(10, 10), expected);
    }
}

TEST_F(CompositionsTest, RewindingToATimePicksTheFrame) {
    Lua("a = add('strip', 0, 0):GetTexture() a:SetFrames(4) a:SetSpeed(2)");
    const auto frameAt = [this](const std::string& time) {
        Lua("sequence:Rewind(" + time + ")");
        return Eval("a:GetFrame(), sequence:GetCurrentTime()");
    };
    // At 2 frames a second, 0.75 seconds are 1.5 frames, so frame 1 shows.
    EXPECT_EQ(frameAt("0.75"), "1 0.75");
    // The sequence's time stops at 1, but the animation is rewound by the full 7 and held at its
    // last frame; time 1 would give frame 2.
    EXPECT_EQ(frameAt("7"), "3 1");
    // Without a usable speed or any frames there is nothing to divide by, and frame 0 is chosen.
    // The last case sets a good speed again, so that only the frame count is at fault.
    for (const char* noLength : {"a:SetSpeed(0)", "a:SetSpeed(1 / 0)", "a:SetSpeed(2) a:SetFrames(0)"}) {
        Lua(noLength);
        EXPECT_EQ(frameAt("1"), "0 1") << noLength;
    }
}

TEST_F(CompositionsTest, ALifeTimeWorksOnATargetThatIsNoElement) {
    Lua(R"(
        sprite = CreateSprite()
        local effector = add("red", 0, 0):GetEffector()
        effector:AttachTo(sprite)
        effector:SetLifeTime(1, 2)
        sequence:Play()
    )");
    EXPECT_THAT(Trace("sprite:IsVisible()", 0.5F, 2), ElementsAre("false", "true"));
}

TEST_F(CompositionsTest, AnElementHasOneOwner) {
    Lua("inner = CreateCompositionSequence() inner:AttachTo(root) e = addRunner() inner:Play() sequence:Play()");
    Admit();
    Lua(R"(
        inner:AddElement(e)
        inner:AddElement(e)
        sequence:RemoveElement(e)
        assert(sequence:GetElementByName("red") == nil and inner:GetElementByName("red") == e)
        sequence:AddElement(inner)
        inner:AddElement(sequence)
        inner:AddElement(inner)
        inner:AddElement(nil)
    )");
    // The element advances once a frame, although it was added twice and inner is both attached to
    // root and an element of sequence. Adding it to inner took it from sequence, whose
    // RemoveElement then has no effect.
    EXPECT_THAT(Trace("e:GetX()", 1, 2), ElementsAre("100", "200"));

    // Taken out before the tree is destroyed, the element survives through the script's variable
    // alone.
    Lua("inner:RemoveElement(e) root:Destroy()");
    Admit();
    EXPECT_EQ(Eval("e:GetX()"), "200");
    Lua("e = nil");
    CollectGarbage();
    EXPECT_EQ(CCountBase::GetLiveCount(), 0);
}

TEST_F(CompositionsTest, AnEndActionMayChangeTheListThatIsBeingUpdated) {
    Lua(R"(
        function Rearrange(ended)
            sequence:RemoveElement(ended)
            sequence:RemoveElement(removed)
            for _ = 1, 20 do added = addRunner() end
            collectgarbage()
        end
        function Once() note("ended") end
        nest(0.5, "Rearrange")
        nest(0.5, "Once")
        removed, kept = addRunner(), addRunner()
        sequence:Play()
    )");
    // Rearrange runs while the sequence walks its list. The removed element is no longer updated,
    // kept does not miss its turn, and the new ones, enough to make the list grow, wait for the
    // next frame.
    EXPECT_THAT(Trace("removed:GetX(), kept:GetX(), added:GetX()", 1, 2), ElementsAre("0 100 0", "0 200 100"));
    EXPECT_THAT(TakeNotes(), ElementsAre("ended"));
}

TEST_F(CompositionsTest, EndlessNestingAndEndlessChainsAreCutShort) {
    // A nested sequence that was refused cannot be found by name, so inner stays and levels stops
    // counting. The chain of 30000 parent elements is kept alive by its table; the element at its
    // start must still be drawn.
    Lua(R"(
        local inner, top = sequence, add("red", 0, 0)
        for _ = 1, 600 do
            local deeper = CreateCompositionSequence()
            deeper:SetName("deeper")
            inner:AddElement(deeper)
            if inner:GetElementByName("deeper") then inner = deeper end
            levels = (levels or 1) + (inner == deeper and 1 or 0)
        end
        chain = {}
        for i = 1, 30000 do
            chain[i] = CreateCompositionSequence()
            top:SetParentElement(chain[i])
            top = chain[i]
        end
        sequence:Play()
    )");
    Step();
    EXPECT_EQ(Number("levels"), CCompositionSequence::kMaxDepth);
    EXPECT_EQ(Pixel(10, 10), kRed);
}

}  // namespace
}  // namespace Orvane
