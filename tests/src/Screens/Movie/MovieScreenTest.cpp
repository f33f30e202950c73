/*
 * Checks when movie and logo screens end, what cuts them short and what they change in the engine
 * while they run. Create makes the screen through the named Lua function, applies the settings and
 * steps once. A finished movie leaves the note "finished Movie" and is then deleted, and
 * ExpectFinishAfter waits for both.
 */
#include "engine/platform/Input.h"
#include "tests/support/TestScreens.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class MovieScreen : public Testing::TestScreens {
protected:
    void SetUp() override {
        // Group 1 has a picture that loads, while group 2 names one that does not, so Precache can
        // be seen both to succeed and to fail.
        StartWith(
            "Sprite Cursor {\n texture = white.png\n resgroup = 1\n}\n"
            "Texture Lost {\n filename = lost.png\n resgroup = 2\n}\n");
    }

    void Create(const std::string& factory, const std::string& settings) {
        // The settings run before the first step, so the duration is in place before any time
        // passes.
        Lua("movie = " + factory + "('Movie') Screens:SetCurrentScreen(movie) " + settings);
        Step();
    }

    void ExpectFinishAfter(float seconds) {
        // Brackets the expected moment: nothing may happen until 0.06 seconds before it, and all
        // must be over 0.1 seconds after it. For 1.46 that means silence up to 1.4 and the end by
        // 1.56.
        Run(seconds - 0.06F);
        EXPECT_THAT(TakeNotes(), IsEmpty());
        Run(0.16F);
        EXPECT_THAT(TakeNotes(), ElementsAre("finished Movie"));
        EXPECT_TRUE(IsDeleted("movie"));
    }
};

TEST_F(MovieScreen, FinishesAfterItsDurationAndItsFadeIfAny) {
    const std::pair<std::string, float> cases[] = {
        {"", 1},
        {"movie:SetFadesOutOnEnd(true) movie:SetFadeSpeedMultiplier(1)", 1.46F},
        {"movie:SetFadesOutOnEnd(true) movie:SetFadeSpeedMultiplier(5)", 1.2F},
    };
    for (const auto& [settings, seconds] : cases) {
        SCOPED_TRACE(settings);
        Create("CreateMovieScreen", "movie:SetDuration(1) " + settings);
        ExpectFinishAfter(seconds);
    }
}

TEST_F(MovieScreen, AKeyCutsItShortIfItMay) {
    // Nine seconds are far more than the test runs, so only a key can end the movie.
    Create("CreateMovieScreen", "movie:SetDuration(9) movie:SetTerminatesOnAnyKey(false)");
    Tap(kSpace);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    Lua("movie:SetTerminatesOnAnyKey(true)");
    for (const int key : kKeysThatSkipNothing) {
        Tap(key);
        EXPECT_THAT(TakeNotes(), IsEmpty()) << key;
    }
    Tap(kSpace);
    EXPECT_THAT(TakeNotes(), ElementsAre("finished Movie"));
}

TEST_F(MovieScreen, TheGameWaitsForItsWindowOnlyWhileTheMovieHasTheFocus) {
    // Set to true first, so that the movie's change to false and the return to true can both be
    // told apart.
    App().SetDontSuspend(true);
    Create("CreateMovieScreen", "movie:SetDuration(9)");
    EXPECT_FALSE(App().GetDontSuspend());
    Lua("Screens:SetCurrentScreen(CreateScreen())");
    EXPECT_TRUE(App().GetDontSuspend());
}

TEST_F(MovieScreen, ShowingItSwitchesTheEnginesCursorOffForGood) {
    Hge().System_SetState(HGE_HIDEMOUSE, true);
    MoveMouse(100, 100);
    Create("CreateMovieScreen", "movie:SetDuration(9)");
    // The point lies just beside the mouse, so it is white as long as the cursor is drawn.
    EXPECT_EQ(Pixel(105, 105), Platform::kWhite);
    Lua("movie:Show() movie:Finish()");
    Step();
    EXPECT_EQ(Pixel(105, 105), Platform::kBlack);
}

TEST_F(MovieScreen, PrecacheTellsWhetherTheGroupLoaded) {
    // Emptied first, so that Precache really has to load the group again.
    Create("CreateMovieScreen", "movie:Purge(1)");
    EXPECT_EQ(Eval("movie:Precache(1), movie:Precache(2)"), "true false");
}

TEST_F(MovieScreen, ALogoFadesInAndOutInTheMiddleOfTheScreen) {
    Create("CreateLogoScreen", "movie:SetLogo('white.png') movie:SetDuration(4) movie:Show()");
    // The samples are taken after 1, 2 and 3 seconds of the 4, so the fade in and the fade out
    // take two seconds each.
    for (const double opacity : {0.5, 1.0, 0.5}) {
        Run(1, 0.1F);
        EXPECT_NEAR(Number("movie:GetOpacity()"), opacity, 0.02);
    }
    // The two points lie on either side of the picture's left edge, which pins down where it
    // stands.
    EXPECT_NE(Pixel(503, 375), Platform::kBlack);
    EXPECT_EQ(Pixel(500, 375), Platform::kBlack);
    ExpectFinishAfter(1);
}

}  // namespace
