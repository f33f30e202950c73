/*
 * Checks the screen that fills a progress bar, then asks for a key and finishes when one is
 * pressed. The fixture builds it from Lua with a bar and keeps a handle to the prompt, which is an
 * entity of its own. Handles turn null when their entity is deleted, and this is how the tests see
 * that the prompt has ended with the screen. The strings have to be loaded before the screen is
 * made.
 */
#include "src/Screens/LoadScreen.h"

#include "engine/platform/Input.h"
#include "engine/scene/EntityManager.h"
#include "tests/support/TestScreens.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LoadScreen : public Testing::TestScreens {
protected:
    void SetUp() override {
        StartWith();
        LoadStrings("LOADING = \"Wait\"\nPRESS_ANY_KEY = \"Go\"\n");
        Create();
    }

    void Create() {
        Lua(R"(
            screen, bar = CreateLoadScreen("Load"), CreateProgressBar()
            screen:SetProgressBar(bar)
            Screens:SetCurrentScreen(screen)
        )");
        Step();
        m_prompt = dynamic_cast<Orvane::CTextEntity*>(Entities().FindEntity("Press any key"));
        ASSERT_TRUE(m_prompt);
    }

    Orvane::Handle<Orvane::CTextEntity> m_prompt;
};

TEST_F(LoadScreen, FillsItsBarWhateverIsPressedAndThenWaitsForAKey) {
    Lua("screen:Show()");
    int frames = 0;
    // A key is pressed in every frame to show that none of them cuts the loading short. If the bar
    // never fills, the loop stops at 175 frames and the check below fails.
    for (; Number("bar:GetProgress()") < 1 && frames <= 174; ++frames) {
        PressKey(kSpace);
        ReleaseKey(kSpace);
        Step();
    }
    EXPECT_THAT(frames, testing::AllOf(testing::Ge(35), testing::Le(174)));
    // The prompt still shows the old text in the frame that fills the bar and changes one frame
    // later.
    EXPECT_EQ(m_prompt->GetText(), "Wait");

    Step();
    EXPECT_EQ(m_prompt->GetText(), "Go");
    // The prompt pulses: after 0.5, 1 and 1.5 seconds its scale is 1, 0.95 and 1 again.
    for (const double scale : {1.0, 0.95, 1.0}) {
        Run(0.5F);
        EXPECT_NEAR(m_prompt->GetScale(), scale, 0.01);
    }
    for (const int key : kKeysThatSkipNothing) {
        Tap(key);
        Step();
        EXPECT_THAT(TakeNotes(), IsEmpty()) << key;
    }

    Tap(kSpace);
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("finished Load"));
    EXPECT_TRUE(IsDeleted("screen"));
}

TEST_F(LoadScreen, ThePromptAndTheBarEndWithItHoweverItEnds) {
    for (const char* ending : {"screen:Destroy()", "screen:ScreenDestroy()", "screen:Finish()",
                               "screen:Show() screen:Destroy()", "bar:Detach() screen:Destroy()"}) {
        SCOPED_TRACE(ending);
        Lua(ending);
        Step();
        EXPECT_FALSE(m_prompt);
        EXPECT_TRUE(IsDeleted("bar"));
        // Every ending needs a new screen, bar and prompt, so they are made again for the next
        // round.
        Create();
    }
}

TEST_F(LoadScreen, GoesOnWithoutThePromptAndTheBar) {
    // Takes away the prompt and the bar, which the screen must then do without while it loads and
    // waits.
    Lua("screen:Show() screen:DestroyChildren()");
    Run(3.5F);
    Lua("screen:Show() assert(screen:GetProgressBar() == nil)");
    Tap(kSpace);
    EXPECT_THAT(TakeNotes(), ElementsAre("finished Load"));
}

TEST_F(LoadScreen, TakesNoKeyWhileItFadesAway) {
    // Long enough for the loading to be over, so that a key would otherwise finish the screen.
    Run(3.5F);
    Lua("screen:ScreenDestroy()");
    Tap(kSpace);
    Step();
    // A key that counted would have deleted the screen by now, so its being there shows that the
    // fade goes on.
    EXPECT_FALSE(IsDeleted("screen"));
}

TEST_F(LoadScreen, RunsWhatIsDelayedOnItsTimer) {
    Lua(R"lua(
        function later() note("later") end
        Timer("later", 1, screen:GetTimer())
        TimerDoString("note('code')", 1, screen:GetTimer())
    )lua");
    Run(1.5F);
    EXPECT_THAT(TakeNotes(), ElementsAre("later", "code"));
}

TEST_F(LoadScreen, ANewBarReplacesTheOld) {
    // Setting the bar that is already in place must not delete it.
    Lua("screen:SetProgressBar(bar)");
    Step();
    EXPECT_FALSE(IsDeleted("bar"));
    // No variable of the script holds the new bar, so after the collection it lives on only
    // through the screen.
    Lua("screen:SetProgressBar(CreateProgressBar()) collectgarbage()");
    Step();
    EXPECT_TRUE(IsDeleted("bar"));
    EXPECT_GT(Number("screen:GetProgressBar():GetProgress()"), 0);
}

TEST_F(LoadScreen, ReadsTheResourcesOfItsDescription) {
    // Written first, as the screen below reads it when it is made. The names keep the order of the
    // file, B before A, and other elements are skipped.
    Write("data/Screens/LoadScreen.xml",
          "<Any><ResourceToCache>B</ResourceToCache><Other>X</Other><ResourceToCache>A</ResourceToCache></Any>");
    EXPECT_THAT(QuorFramework::CreateManaged<CLoadScreen>("Other")->GetResourcesToCache(), ElementsAre("B", "A"));
}

}  // namespace
