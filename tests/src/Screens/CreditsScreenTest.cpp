/*
 * Scrolls the credits by exact distances and reads pixels to see where the list stands. SetUp
 * builds the screen from Lua with its speed at 0, and Scroll gives it speed for a single frame, so
 * the list moves only when a test asks. BeginningAt then tells what colour starts at a given
 * height. The button tests instead compare the recorded sounds and script notes, which are emptied
 * as they are taken.
 */
#include "engine/core/resources/ResourceManager.h"
#include "engine/scene/EntityManager.h"
#include "tests/support/TestScreens.h"

using testing::ElementsAre;

namespace {

constexpr Platform::Color kYellow = 0xFFFFFF9B;
constexpr int kListHeight = 4755;

class Credits : public Testing::TestScreens {
protected:
    void SetUp() override {
        StartWith("Sprite CreditsGameLogo {\n texture = white.png\n}\n");
        LoadStrings(R"(CREDITS_PRODUCERS = "MAKERS")");
        Lua("credits = CreateCreditsScreen() credits:SetSpeed(0) Screens:SetCurrentScreen(credits)");
        Step();
    }

    /// In one frame.
    void Scroll(int pixels) {
        // The step is an eighth of a second, so Scroll(1000) sets a speed of 8000 and moves the
        // list by 1000. The speed goes back to 0 so that later steps leave it in place.
        Lua("credits:SetSpeed(8 * " + std::to_string(pixels) + ")");
        Step(0.125F);
        Lua("credits:SetSpeed(0)");
    }

    /// The colour of what begins at that height, or black.
    Platform::Color BeginningAt(int y, int x = 513) const {
        // Allows a pixel or so of play: for 420 it wants row 418 black and returns the colour of
        // row 421. If row 418 is already coloured, nothing begins here and the answer is black.
        return Pixel(x, y - 2) == Platform::kBlack ? Pixel(x, y + 1) : Platform::kBlack;
    }
};

TEST_F(Credits, TheListRisesFromBelowTheScreen) {
    Scroll(kHeight);
    EXPECT_EQ(BeginningAt(270), Platform::kWhite);
    EXPECT_EQ(BeginningAt(420), kYellow);
    EXPECT_EQ(BeginningAt(475), Platform::kWhite);
    EXPECT_EQ(BeginningAt(655), kYellow);
    Scroll(4000);
    EXPECT_EQ(BeginningAt(635), kYellow);
}

TEST_F(Credits, ScaleAndRectanglePlaceAndClipTheListAndLeaveNoTrace) {
    // The button lies outside the rectangle on another screen; it must still be drawn, which shows
    // that the clipping ends with the list.
    Lua("credits:SetScale(2) credits:SetRect(100, 100, 200, 400) AddButton(CreateScreen(), 'Outside', 700, 700)");
    Scroll(1000);
    EXPECT_EQ(BeginningAt(340, 142), kYellow);
    EXPECT_EQ(Pixel(201, 45), Platform::kBlack) << "the logo, above the rectangle";
    EXPECT_EQ(Pixel(700, 700), Platform::kWhite);
    // The font is shared through the resource manager, so a scale of 2 left on it would enlarge
    // other text.
    EXPECT_EQ(Orvane::CResourceManager::Instance().GetFont("data/Font/default.fnt")->GetScale(), 1);
}

TEST_F(Credits, StartAgainOnceTheyHavePassed) {
    // Stops one pixel short of the end; the next two pixels cross it. One more screen height then
    // gives the same view as a first scroll by kHeight.
    Scroll(kHeight + kListHeight - 1);
    Scroll(2);
    Scroll(kHeight);
    EXPECT_EQ(BeginningAt(420), kYellow);
}

TEST_F(Credits, PauseAtTheEndUnlessCyclicAndCanStillFadeAway) {
    Lua("credits:SetCyclic(false)");
    Scroll(kHeight + kListHeight - 1);
    EXPECT_EQ(Eval("credits:IsPaused()"), "false");
    Scroll(2);
    EXPECT_EQ(Eval("credits:IsPaused()"), "true");
    Lua("credits:ScreenDestroy()");
    // Destroying a paused screen still has to run its fade to the end, so time must pass before
    // the entity is gone.
    Run(0.6F);
    EXPECT_TRUE(IsDeleted("credits"));
}

TEST_F(Credits, AButtonSoundsAsTheMouseComesAndTellsTheScriptAsItLeaves) {
    LoadSounds({"BtnOver"});
    Lua("AddButton(credits, 'Back', 100, 100)");
    MoveMouse(100, 100);
    Run(0.1F);
    MoveMouse(600, 600);
    Run(0.1F);
    EXPECT_THAT(TakeSounds(), ElementsAre("BtnOver"));
    EXPECT_THAT(TakeNotes(), ElementsAre("leave Back"));
}

TEST_F(Credits, AnyButtonClosesThem) {
    LoadSounds({"BtnOver", "BtnPress"});
    Lua("AddButton(credits, 'Back', 100, 100)");
    MoveMouse(100, 100);
    Run(0.1F);
    // Taking the hover sound here leaves only the press for the check after the click.
    EXPECT_THAT(TakeSounds(), ElementsAre("BtnOver"));
    Click(100, 100);
    Step();
    EXPECT_THAT(TakeSounds(), ElementsAre("BtnPress"));
    EXPECT_THAT(TakeNotes(), ElementsAre("finished credits"));
    EXPECT_EQ(Entities().GetFocused(), nullptr);
}

}  // namespace
