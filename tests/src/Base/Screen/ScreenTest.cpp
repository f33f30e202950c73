/*
 * Checks how screens fade, take focus, finish and die, and how the screen manager picks the next
 * current one. Spy screens A and B send their hooks and button presses to the script's note(), and
 * the tests compare the collected notes in order. Requests such as Destroy take effect over the
 * following steps, so most checks come after Step() or Run(). An unhurried fade changes opacity by
 * 2 a second and so lasts half a second.
 */
#include "engine/core/script/LuaVM.h"
#include "engine/scene/EntityManager.h"
#include "tests/support/TestScreens.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SpyScreen : public CScreenEx {
public:
    explicit SpyScreen(const std::string& name) : CScreenEx(name) {
        // The keys are mapped in the reverse of the order in which their presses are expected to
        // be reported.
        MapKey('B', "Second");
        MapKey('A', "First");
    }

    void OnButtonPress(const std::string& name) override { Orvane::CallScriptFunction("note", GetName(), name); }

protected:
    void OnShow() override { Orvane::CallScriptFunction("note", "OnShow"); }
    void OnFinish() override { Orvane::CallScriptFunction("note", "OnFinish"); }
};

class Screens : public Testing::TestScreens {
protected:
    void SetUp() override {
        // Spark is looked up by name in the test that draws elements.
        StartWith("Animation Spark {\n texture = white.png\n rect = 0, 0, 10, 10\n frames = 2\n}\n");
        m_a = AddScreen("A");
        m_b = AddScreen("B");
        Lua("child = CreateAutoRegisterEntity() child:AttachTo(A)");
        Step();
    }

    static SpyScreen* AddScreen(const char* name) {
        auto* screen = QuorFramework::CreateManaged<SpyScreen>(name);
        // The cast hands the screen to scripts as a CScreenEx, not as the test's own class.
        Orvane::LuaVM::Instance().SetGlobal(name, static_cast<CScreenEx*>(screen));
        return screen;
    }

    // The handles turn false once their screens are destroyed, which is how the tests see a screen
    // die.
    Orvane::Handle<SpyScreen> m_a;
    Orvane::Handle<SpyScreen> m_b;
};

TEST_F(Screens, FadeOutAndThenLieHiddenAndPausedUntilShown) {
    Lua("A:ScreenHide()");
    // The screen itself must keep running to carry out its fade, while its child pauses at once.
    EXPECT_EQ(Eval("A:IsPaused(), child:IsPaused()"), "false true");
    Run(0.2F);
    EXPECT_NEAR(m_a->GetOpacity(), 0.6, 0.01);
    // 0.52 seconds in total, just past the end of the half-second fade.
    Run(0.32F);
    EXPECT_EQ(Eval("A:GetOpacity(), A:IsHidden(), A:IsPaused()"), "0 true true");

    // A multiplier of 4 gives 4 a second: 0.8 after 0.2 seconds, and full after 0.25.
    Lua("A:SetFadeSpeedMultiplier(4) A:ScreenShow()");
    EXPECT_EQ(Eval("child:IsHidden(), child:IsPaused()"), "false false");
    Run(0.2F);
    EXPECT_NEAR(m_a->GetOpacity(), 0.8, 0.01);
    Run(0.06F);
    EXPECT_EQ(m_a->GetOpacity(), 1);
    // ScreenHide and ScreenShow do not call the OnShow or OnFinish hooks.
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(Screens, AFadeTurnsRoundWhereItIs) {
    Lua("A:ScreenHide()");
    Run(0.4F);
    Lua("A:Show()");
    EXPECT_THAT(TakeNotes(), ElementsAre("OnShow"));
    // Hiding for 0.4 seconds left 0.2, and showing adds 0.4 to that. A fade restarted from nothing
    // would reach just 0.4.
    Run(0.2F);
    EXPECT_NEAR(m_a->GetOpacity(), 0.6, 0.01);
    EXPECT_EQ(Eval("A:IsHidden(), A:IsPaused()"), "false false");
}

TEST_F(Screens, ScreenDestroyFinishesAtOnceAndDestroysAfterTheFade) {
    // ScreenDestroy finishes the screen before fading, so the extra Finish() and the later
    // destruction must not report again.
    Lua("Screens:SetCurrentScreen(A) A:ScreenDestroy() A:Finish()");
    EXPECT_THAT(TakeNotes(), ElementsAre("OnFinish", "finished A"));
    Run(0.4F);
    EXPECT_TRUE(m_a);
    Run(0.2F);
    EXPECT_FALSE(m_a);
    EXPECT_TRUE(IsDeleted("child"));
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(Screens, AScreenThatHasFadedOutCanStillBeDestroyed) {
    Lua("A:ScreenHide()");
    Run(0.6F);
    // The screen is already transparent and paused, so destruction cannot wait for another fade.
    Lua("A:ScreenDestroy()");
    Step();
    EXPECT_FALSE(m_a);
}

TEST_F(Screens, ADyingScreenReportsWithoutItsHookAndCanBeAskedItsName) {
    Lua("Screens:SetCurrentScreen(A) A:Destroy() B:Destroy()");
    Step();
    // B was not made current and reports nothing. A is reported by name, without its OnFinish.
    EXPECT_THAT(TakeNotes(), ElementsAre("finished A"));
    EXPECT_EQ(m_screens.GetCurrentScreen(), nullptr);
}

TEST_F(Screens, MappedKeysPressButtonsOnTheFocusedScreenOnly) {
    Lua("Screens:SetCurrentScreen(A) Screens:SetCurrentScreen(B)");
    PressKey('B');
    PressKey('A');
    Run(0.1F);
    Lua("A:ButtonPress('ByScript')");
    // First comes before Second although B was both mapped and pressed first. ButtonPress works on
    // A without focus.
    EXPECT_THAT(TakeNotes(), ElementsAre("B First", "B Second", "A ByScript"));
}

TEST_F(Screens, TheFocusGoesBackToTheScreenThatWasCurrentBefore) {
    const Orvane::Handle<SpyScreen> c = AddScreen("C");
    // Choosing A again moves it to the top instead of listing it twice, leaving B, C, A.
    Lua("for _, screen in ipairs{A, B, C, A} do Screens:SetCurrentScreen(screen) end");
    Step();
    EXPECT_TRUE(m_a->HasFocus());
    EXPECT_FALSE(c->HasFocus());

    Lua("A:Destroy()");
    Step();
    EXPECT_EQ(Eval("Screens:GetCurrentScreen() == C"), "true");
    EXPECT_TRUE(c->HasFocus());
    EXPECT_FALSE(m_b->HasFocus());

    // B lies below the top, so its removal must not disturb the focus.
    Lua("B:Destroy()");
    Step();
    EXPECT_TRUE(c->HasFocus());

    Lua("C:Destroy()");
    Step();
    EXPECT_EQ(Eval("Screens:GetCurrentScreen()"), "nil");
    EXPECT_EQ(Entities().GetFocused(), nullptr);
}

TEST_F(Screens, NoCurrentScreenLeavesTheStackAsItIs) {
    // Choosing nil takes the focus from A but keeps A in the stack, so it returns when B dies.
    Lua("Screens:SetCurrentScreen(A) Screens:SetCurrentScreen(nil)");
    EXPECT_FALSE(m_a->HasFocus());
    Lua("Screens:SetCurrentScreen(B) B:Destroy()");
    Step();
    EXPECT_TRUE(m_a->HasFocus());
}

TEST_F(Screens, AScriptMayChooseTheNextScreenInADyingScreensReport) {
    // The script picks a new screen while B is being reported, and the manager must not then
    // override it with A. A stays beneath and gets the focus once the new screen goes.
    Lua(R"(
        Screens:SetCurrentScreen(A)
        Screens:SetCurrentScreen(B)
        function ScreenDidFinish(screen)
            if screen == B then following = CreateScreen() Screens:SetCurrentScreen(following) end
        end
        B:Destroy()
    )");
    Step();
    EXPECT_EQ(Eval("Screens:GetCurrentScreen() == following"), "true");
    EXPECT_FALSE(m_a->HasFocus());
    Lua("following:Destroy()");
    Step();
    EXPECT_TRUE(m_a->HasFocus());
}

TEST_F(Screens, DetachedScreensReportNothing) {
    Lua("Screens:SetCurrentScreen(A) Screens:SetCurrentScreen(B)");
    // After detaching, B's death neither reports nor passes the focus to A.
    m_screens.DetachScreens();
    Lua("B:Destroy()");
    Step();
    EXPECT_THAT(TakeNotes(), IsEmpty());
    EXPECT_FALSE(m_a->HasFocus());
}

TEST_F(Screens, TheTimerStandsStillWhileItOrItsScreenIsPaused) {
    int runs = 0;
    // A delay of 0 makes the call due on the next step that runs the timer, so a pause of either
    // the timer or the screen shows up at once.
    m_a->GetTimer().Add([&runs] { ++runs; }, 0);
    m_a->GetTimer().Pause();
    Step();
    m_a->GetTimer().Continue();
    m_a->Stop();
    Step();
    EXPECT_EQ(runs, 0);
    m_a->Go();
    Step();
    EXPECT_EQ(runs, 1);
}

TEST_F(Screens, ScriptsHearOfTheMouseOverButtonsByNameAlone) {
    Lua("AddButton(A, 'Play', 100, 100)");
    MoveMouse(100, 100);
    Run(0.1F);
    MoveMouse(300, 300);
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("enter Play", "leave Play"));
}

TEST_F(Screens, ElementsAreDrawnWithTheScreenAndGoWithIt) {
    Lua(R"(
        picture, spark = A:CreateAnimation("white.png"), A:CreateAnimationByRef("Spark")
        unknown, bar = A:CreateAnimationByRef("Unknown"), CreateProgressBar()
        A:AttachElement(bar)
        picture:SetXY(200, 200)
        spark:SetXY(300, 200)
    )");
    Step();
    // The picture is drawn around its position, as a pixel up and to the left of 200, 200 is
    // covered. The 10 by 10 spark starts at its position, so 305, 205 lies inside it.
    EXPECT_EQ(Pixel(191, 191), Platform::kWhite);
    EXPECT_EQ(Pixel(305, 205), Platform::kWhite);

    Lua("A:Destroy()");
    Step();
    // An unknown reference still yields an element that the screen owns, and the attached bar,
    // made separately, dies with the screen too.
    for (const char* element : {"picture", "spark", "unknown", "bar"}) {
        EXPECT_TRUE(IsDeleted(element)) << element;
    }
}

}  // namespace
