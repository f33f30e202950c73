/*
 * Checks sliders, check boxes and progress bars as scripts use them: Lua creates and changes the
 * control, the simulated mouse works it, and its action notes a value that the test takes back.
 * Pictures are judged by the box of painted pixels and by single colours. Painted() draws a frame
 * itself, whereas Pixel() reads the frame drawn last.
 */
#include "tests/engine/widgets/WidgetFixture.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct SliderTest : WidgetFixture {
    SliderTest() {
        Lua(R"(
            function Moved(slider) note(slider:GetValue()) end
            slider = CreateSlider()
            slider:SetRect(0, 20, 100, 20)
            slider:SetKnobSize(10)
            slider:SetAction("Moved"))");
    }

    // The release is far below the slider, so a drag has to go on after the mouse leaves the
    // rectangle.
    void DragTo(float x) {
        Hover(10, 30);
        Press();
        Hover(x, 300);
        Release();
    }
};

TEST_F(SliderTest, ADragCommitsItsValueWhereverItEnds) {
    // The knob's middle can travel from 5 to 95, so the value is (x - 5) / 90, held between 0 and
    // 1.
    for (const float x : {50.0f, 5.0f, 95.0f, 0.0f, 700.0f}) {
        DragTo(x);
    }
    EXPECT_THAT(TakeNotes(), ElementsAre("0.5", "0", "1", "0", "1"));
}

TEST_F(SliderTest, AContinuousOneFiresInEveryFrameWithTheOldValue) {
    Lua("slider:SetValue(2) slider:SetContinuous(true)");
    DragTo(50);
    // The press frame and the drag frame still give the old 2, which SetValue took unclamped; the
    // release brings the new value.
    EXPECT_THAT(TakeNotes(), ElementsAre("2", "2", "0.5"));
}

TEST_F(SliderTest, OneNoLongerThanItsKnobStillFollowsTheMouse) {
    Lua("slider:SetAction('Rounded') function Rounded(slider) note(string.format('%.3g', slider:GetValue())) end");
    // The results fit (x - size / 2) / (100 - size): (60 - 75) / -50 is 0.3, and 90 gives -0.3,
    // held to 0. A knob of 100 leaves no travel, so the side of the middle decides, and the middle
    // itself counts as 0.
    const std::pair<int, float> cases[] = {{150, 60}, {150, 90}, {150, 20}, {100, 60}, {100, 40}, {100, 50}};
    for (const auto& [size, x] : cases) {
        Lua("slider:SetValue(0.5) slider:SetKnobSize(" + std::to_string(size) + ")");
        DragTo(x);
    }
    EXPECT_THAT(TakeNotes(), ElementsAre("0.3", "0", "1", "1", "0", "0"));
}

TEST_F(SliderTest, TheKnobFollowsTheDragAndAloneFades) {
    Lua("slider:SetKnobTexture('red.png') slider:SetValue(2)");
    // A value of 2 puts the knob's middle at 5 + 2 * 90 = 185, beyond the slider, and the 8 pixel
    // picture starts 4 before that.
    EXPECT_EQ(Painted(), "181 26 8 8");

    Hover(50, 30);
    Press();
    EXPECT_EQ(Painted(), "46 26 8 8");

    Lua("slider:SetBackgroundTexture('blue.png') slider:SetOpacity(0.5)");
    EXPECT_EQ(Painted(), "0 20 100 20");
    EXPECT_EQ(Pixel(10, 30), kBlue);
    EXPECT_THAT(Pixel(50, 30), IsAbout(0x7F0080));
}

TEST_F(SliderTest, ATextureThatCannotBeLoadedLeavesNoPicture) {
    Write("broken.png", "no image");
    // The failed load also takes away the red picture set just before it.
    Lua("slider:SetKnobTexture('red.png') slider:SetKnobTexture('broken.png')");
    EXPECT_THAT(ErrorOf("slider:SetBackgroundTexture('missing.png')"), testing::HasSubstr("wrong texture file name"));
    EXPECT_EQ(Painted(), "nothing");
    DragTo(50);
    EXPECT_THAT(TakeNotes(), ElementsAre("0.5"));
}

struct CheckBoxTest : WidgetFixture {
    CheckBoxTest() {
        Lua(R"(
            function Toggled(box) note(box:GetState()) end
            box = CreateCheckBox()
            box:SetRect(10, 20, 30, 40)
            box:SetState(5)
            box:SetAction("Toggled"))");
    }
};

TEST_F(CheckBoxTest, AClickTogglesBeforeItFires) {
    Click(20, 30);
    Click(20, 30);
    // State 5 counts as on, so the first click gives 0 and the second 1.
    EXPECT_THAT(TakeNotes(), ElementsAre("0", "1"));

    Press();
    Hover(200, 30);
    Release();
    EXPECT_THAT(TakeNotes(), IsEmpty());
    EXPECT_EQ(Eval("box:GetState()"), "1");
}

TEST_F(CheckBoxTest, OnlyTheOnPictureFades) {
    Lua("box:SetOffTexture('red.png') box:SetOpacity(0.5)");
    EXPECT_EQ(Painted(), "10 20 30 40");
    EXPECT_EQ(Pixel(20, 30), kRed) << "it stands in for a missing on picture";

    Lua("box:SetOnTexture('green.png')");
    Step();
    EXPECT_THAT(Pixel(20, 30), IsAbout(0x007F00));
    Click(20, 30);
    EXPECT_EQ(Pixel(20, 30), kRed);
}

using ProgressBarTest = WidgetFixture;

TEST_F(ProgressBarTest, OnceAttachedItFillsWithinItsMarginsUnderTheBackground) {
    Lua("bar = CreateProgressBar() bar:SetRect(10, 20, 110, 30) bar:SetProgressTexture('red.png') "
        "bar:SetProgress(0.5)");
    EXPECT_EQ(Painted(), "nothing");

    Lua("bar:AttachTo(CreateAutoRegisterEntity()) bar:SetOpacity(0.5)");
    // The margins are 5 unless set: 110 - 2 * 5 leaves 100, half of it filled. The opacity does
    // not touch the fill.
    EXPECT_EQ(Painted(), "15 25 50 20");
    EXPECT_EQ(Pixel(30, 30), kRed);

    Lua("bar:SetProgress(1.5) bar:SetHorizontalMargin(10) bar:SetVerticalMargin(1)");
    EXPECT_EQ(Painted(), "20 21 90 28");
    Lua("bar:SetProgress(-0.5) assert(bar:GetProgress() == 0)");

    // The script lets go of the bar, but being attached keeps it alive and drawn.
    Lua("bar:SetProgress(1) bar:SetBackgroundTexture('blue.png') bar = nil collectgarbage()");
    EXPECT_EQ(Painted(), "10 20 110 30");
    EXPECT_EQ(Pixel(30, 30), kBlue);
}

}  // namespace
}  // namespace Testing
