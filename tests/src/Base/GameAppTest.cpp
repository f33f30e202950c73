/*
 * Starts the whole game on a test platform and checks the application around the screens: start-up
 * scripts, focus, system messages, cursors, the console key, the external link and shutdown.
 * Scripts and resources that start-up reads are written before StartGame; functions the game calls
 * later are defined afterwards through Lua. They report through note, and TakeNotes gives the
 * calls back in order.
 */
#include "src/Base/GameApp.h"

#include "engine/core/app/Console.h"
#include "engine/core/resources/Localization.h"
#include "engine/core/resources/ResourceManager.h"
#include "tests/support/Images.h"
#include "tests/support/TestGame.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class GameAppTest : public Testing::TestGame {
protected:
    using TestPlatform::Run;
};

TEST_F(GameAppTest, StartsTheScriptsInOrder) {
    Write("data/Scripts/GameInit.lua", R"(
        note("init", SCR_W, SCR_H, GM == GetGameManager(), XMLDocument ~= nil, APP, GetGameApp)
        engine = GetEngine()
        function RegisterConsoleCommands() note("console", APP == GetGameApp()) end
        function PreloadSounds() note("sounds", MouseHolder:GetX()) end
        function StartApplication() note("start", APP:GetCursorMode(), APP == engine, APP:GetCursor()) end)");
    StartGame();

    // APP and GetGameApp are still nil while GameInit.lua runs, so that file may use them only
    // inside functions called later, as the next three notes show.
    EXPECT_THAT(TakeNotes(),
                ElementsAre("init 1024 768 true true nil nil", "console true", "sounds 0", "start 1 true Cursor"));
    EXPECT_THAT(LogRows("Error"), IsEmpty());
    EXPECT_EQ(Game().GetCursor()->name, "CursorDefault");
    const hgeFont& comics = *Orvane::CResourceManager::Instance().GetFont("data/Font/comics.fnt").Get();
    EXPECT_EQ(comics.GetTracking(), -8);
    EXPECT_EQ(comics.GetSpacing(), 0.5f);
}

TEST_F(GameAppTest, RunsOnForASecondAfterLosingTheFocus) {
    StartGame();
    Lua("function AppFocusLost() note('lost') end function AppFocusGain() note('gain') end");
    Step();

    SetFocus(false);
    Run(0.9f);
    EXPECT_TRUE(Game().GetDontSuspend());
    // Brings the time without focus to 1.1 seconds, just past the one second during which the game
    // keeps running; at 0.9 it still did.
    Run(0.2f);
    EXPECT_FALSE(Game().GetDontSuspend());
    SetFocus(true);
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("lost", "gain"));
}

TEST_F(GameAppTest, HandsSystemMessagesToTheScripts) {
    StartGame();
    Lua("function DisplayMessage(caption, text, code) note(caption, #text > 0, code) end");

    // The code follows from the text: the localized string for a refused window gives 57, and
    // other text gives -1.
    Game().ShowSystemMessage("a", Orvane::CLocalization::Instance().GetString("CANNOT_SWITCH_WINDOWED"));
    Game().ShowSystemMessage("b", "other");
    EXPECT_THAT(TakeNotes(), ElementsAre("a true 57", "b true -1"));
}

TEST_F(GameAppTest, SwitchesCursorsAtOnceOrLaterAndKeepsThem) {
    Write("glass.png", Testing::MakePng(8, 8, Platform::kWhite));
    Write("data/Resource/main.res", "Animation CursorGlass {\n texture = glass.png\n}\n");
    StartGame();
    Step();

    Lua("APP:SetCustomCursor('CursorActive', 0.1) APP:SetCustomCursor('CursorGlass', 0.25)");
    // Were both requests kept, CursorActive would show by now, as its delay was 0.1. The second
    // request replaced it, and its 0.25 has not passed until the next step reaches 0.3.
    Run(0.2f, 0.1f);
    EXPECT_EQ(Game().GetCursor()->name, "CursorDefault");
    Step(0.1f);
    const auto glass = Game().GetCursor();
    EXPECT_EQ(glass->systemCursor, hgeSystemCursor::Glass);
    ASSERT_TRUE(glass->animation);
    EXPECT_TRUE(glass->animation->IsPlaying());

    // An unknown name is no error: the game gets a cursor without an animation.
    Lua("APP:SetCustomCursor('Unknown')");
    EXPECT_FALSE(Game().GetCursor()->animation);
    Lua("APP:SetCustomCursor('CursorGlass')");
    // Coming back to a name yields the very cursor used before, not a new one.
    EXPECT_EQ(Game().GetCursor(), glass);
}

TEST_F(GameAppTest, TogglesTheConsoleWithTheGraveKey) {
    StartGame();
    for (const bool visible : {true, false}) {
        Tap(HGEK_GRAVE, '`');
        Step();
        EXPECT_EQ(Orvane::CConsole::Instance().IsVisible(), visible);
    }
}

TEST_F(GameAppTest, EndsWhenItsLinkFallsDue) {
    StartGame();
    // The date given lies in the past, so the link is due at the first step.
    Game().SetExternalLink(Orvane::OpenExternalLink("Survey", "https://example.org", "2011-04-14"));
    Step();
    EXPECT_TRUE(Game().IsQuitRequested());
}

TEST_F(GameAppTest, ScreensDoNotReportAtShutdown) {
    StartGame();
    Lua("function ScreenDidFinish() note('finished') end GM:SetCurrentScreen(CreateScreen())");
    Step();
    // Shutdown takes the current screen away without calling ScreenDidFinish, so no note may
    // appear.
    Quit();
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

}  // namespace
