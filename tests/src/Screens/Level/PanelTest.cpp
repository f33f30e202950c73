/*
 * Takes the level's panel through its modes and buttons and checks which parts are shown, where
 * they stand, how the hint recharges and what the scripts are told. A test usually loads a level
 * first, sets a mode, and then runs frames so that slides, fades and timers can move on. Script
 * hooks leave notes, which TakeNotes hands over and clears, so each check sees only what came
 * after the one before. Lua and Eval act on the same panel as the C++ calls, so the two can be
 * mixed freely.
 */
#include "src/Screens/Level/Panel.h"

#include "src/Base/GameManager/GameManager.h"
#include "tests/support/TestLevel.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Panel : public Testing::TestLevel {
protected:
    // The pointer is used without a check, so a level must have been loaded before this or Part is
    // called.
    CPanel& ThePanel() const { return *Level().GetPanel(); }
    CGameObject& Part(const std::string& name) const { return *ThePanel().GetObject(name); }

    /// Those of the main parts that can be seen.
    std::string Shown() const {
        // The visible names are joined by single spaces in the order of the list below, so an
        // expected string has to keep that order. Parts outside the list, such as the timers,
        // never appear in it.
        std::string shown;
        for (const char* name : {"background", "background_comics", "cornice", "drop_curtain", "button_l_inventory",
                                 "button_l_hint", "button_l_skip", "button_down_l", "button_down_r", "button_r"}) {
            if (Part(name).IsVisible()) {
                shown += shown.empty() ? name : std::string(" ") + name;
            }
        }
        return shown;
    }

    // The cast lets the tests use the plain numbers that also stand in the note, as in
    // "PanelOnModeChanged 1".
    void SetMode(int mode) { ThePanel().SetMode(static_cast<EPanelMode>(mode)); }

    void PlayExpert() {
        // The state is added to the current player, so one must exist first.
        AddPlayer();
        Lua("GM:GetCurrPlayer().m_gameState:AddState('ChosedPlayMode', 'Expert')");
    }
};

struct Arrangement {
    int mode;
    const char* shown;
    float backgroundY;
};

// Modes 4 and 5 show the same parts, so only the height of the background, 720 against 770, tells
// them apart here.
const Arrangement kArrangements[] = {
    {0, "background_comics cornice button_l_inventory button_r", 797},
    {1, "background background_comics cornice drop_curtain button_l_hint button_r", 720},
    {2, "background_comics button_l_inventory button_l_hint button_l_skip button_r", 720},
    {3, "button_l_skip button_r", 797},
    {4,
     "background background_comics cornice drop_curtain button_l_inventory button_l_hint button_l_skip button_down_r "
     "button_r",
     720},
    {5,
     "background background_comics cornice drop_curtain button_l_inventory button_l_hint button_l_skip button_down_r "
     "button_r",
     770},
};

TEST_F(Panel, EveryModeArrangesItsParts) {
    for (const auto& [mode, shown, backgroundY] : kArrangements) {
        SCOPED_TRACE(mode);
        // A new level for each row makes every mode the first one entered, so no row depends on
        // the one before it.
        LoadLevel();
        SetMode(mode);
        // The heights are compared exactly, so the movement has to be over by then.
        Run(0.4F);
        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(Part("background").GetY(), backgroundY);
        EXPECT_THAT(TakeNotes(), testing::Contains("PanelOnModeChanged " + std::to_string(mode)));
        Lua("level:DestroySelf()");
        Run(0.1F);
    }
}

TEST_F(Panel, TheComicsSlideTheSidesOutAndNotQuiteBack) {
    LoadLevel();
    SetMode(2);
    Run(0.4F);
    // The expected places are written as the resting place and the shift: "left" goes from 20 to
    // -180, and "button_r" from 920 to 1119.
    EXPECT_EQ(Part("left").GetX(), 20 - 200);
    EXPECT_EQ(Part("button_r").GetX(), 920 + 199);
    EXPECT_EQ(Part("background_comics").GetOpacity(), 1);
    // The mouse stays at the place of the skip button for both checks. In mode 2 nothing is found
    // there although the button counts as visible, and in mode 4 it is found after one step.
    MoveMouse(140, 700);
    Step();
    EXPECT_EQ(ThePanel().GetObjectUnderMouse(), nullptr);

    SetMode(4);
    Step();
    EXPECT_EQ(ThePanel().GetObjectUnderMouse(), &Part("button_l_skip"));
    SetMode(2);
    SetMode(1);
    Run(0.4F);
    EXPECT_EQ(Part("left").GetX(), 20);
    // On the right the parts come to rest 1, 2 and 3 short of their places, at 919, 998 and 837,
    // while "left" returns to exactly 20.
    EXPECT_EQ(Part("button_r").GetX(), 920 - 1);
    EXPECT_EQ(Part("right").GetX(), 1000 - 2);
    EXPECT_EQ(Part("button_down_r").GetX(), 840 - 3);
    EXPECT_EQ(Part("background_comics").GetOpacity(), 0);
}

TEST_F(Panel, TheLoweredComicsDropAtOnceOnlyAtFirst) {
    LoadLevel();
    SetMode(5);
    // No frame has run since the mode was set, so the drop cannot be a slide.
    EXPECT_EQ(Part("background").GetY(), 770);
    EXPECT_EQ(Part("cornice").GetY(), 730);
    Lua("level:DestroySelf()");
    Run(0.1F);

    LoadLevel();
    SetMode(1);
    SetMode(5);
    // After mode 1 the same change leaves the background at 720 until frames run.
    EXPECT_EQ(Part("background").GetY(), 720);
    Run(0.4F);
    EXPECT_EQ(Part("background").GetY(), 770);
}

TEST_F(Panel, ASecondChangeToTheSameModeDoesNothing) {
    LoadLevel();
    SetMode(1);
    SetMode(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("PanelOnModeChanged 1"));
}

TEST_F(Panel, TheCorniceRisesOnEveryEntryIntoTheSearch) {
    LoadLevel();
    // Read before the first change, as the shift is added to the starting value. A larger hot spot
    // y draws the picture higher up.
    const float hotSpotY = Part("cornice").GetAnimation()->GetHotSpot().y;
    SetMode(1);
    SetMode(0);
    SetMode(1);
    EXPECT_EQ(Part("cornice").GetAnimation()->GetHotSpot().y, hotSpotY + 12);
}

TEST_F(Panel, TheHintRechargesInAMinute) {
    LoadLevel();
    SetMode(1);
    ThePanel().OnButtonPress("Hint");
    EXPECT_EQ(ThePanel().GetDelayTimer(), 60);
    EXPECT_EQ(Eval("panel:IsHintEnabled(), GetStartHintTimer(), GetStartMiniGameTimer()"), "false 60 120");
    EXPECT_TRUE(Part("button_l_hint").IsPaused());
    // The two runs make 61 seconds, one more than the wait of 60, and the timer then reads 0 and
    // not a negative number.
    Run(30);
    EXPECT_NEAR(ThePanel().GetDelayTimer(), 30, 0.1);
    EXPECT_TRUE(Part("timer_back2").IsVisible());
    EXPECT_FALSE(Part("timer_filled").IsVisible());
    Run(31);
    EXPECT_EQ(Eval("panel:IsHintEnabled(), panel:GetDelayTimer()"), "true 0");
    EXPECT_FALSE(Part("button_l_hint").IsPaused());
    EXPECT_TRUE(Part("timer_filled").IsVisible());
    EXPECT_FALSE(Part("hint_mouse_over").IsVisible());
}

TEST_F(Panel, TheBarShowsWhatIsLeftOfTheRecharge) {
    LoadLevel();
    // The height is the charge gained so far, out of 20: with 30 of 60 seconds left it is 20 * (1
    // - 30 / 60) = 10. The rectangle starts at 20 - 10 = 10, so the picture fills from its bottom.
    ThePanel().SetDelayTimer(30);
    const hgeAnimation& bar = *Part("timer_back2").GetAnimation();
    EXPECT_EQ(bar.GetTextureRect().y, 10);
    EXPECT_EQ(bar.GetTextureRect().height, 10);
    EXPECT_EQ(bar.GetHotSpot(), hgeVector(10, 0));
}

TEST_F(Panel, ADelayLongerThanTheHintsShowsNoChargeUntilItIsWithinIt) {
    LoadLevel();
    // The animation is kept in a global of the script so that the later calls can read it. Mode 3
    // starts a wait of 120 seconds, which mode 1 then keeps.
    Lua("bar = panel:GetObject('timer_back2'):GetAnimation() panel:SetMode(3) panel:SetMode(1)");
    Run(1);
    // About 119 seconds are left, more than the hint's 60, so the charge stays at 0 instead of
    // going below it.
    EXPECT_EQ(Eval("bar:GetHeight(), bar:GetHotY()"), "0 -10");
    Run(89);
    EXPECT_NEAR(ThePanel().GetDelayTimer(), 30, 0.1);
    EXPECT_NEAR(Number("bar:GetHeight()"), 10, 0.1);
}

TEST_F(Panel, AnExpertWaitsLongerAndTheWaitIsStored) {
    PlayExpert();
    LoadLevel();
    SetMode(1);
    ThePanel().OnButtonPress("Hint");
    EXPECT_EQ(ThePanel().GetDelayTimer(), 90);
    Run(1);
    EXPECT_EQ(Eval("GetStartHintTimer(), GetStartMiniGameTimer()"), "90 180");
    // Compared with the panel's own timer, since a second of the 90 has already passed.
    EXPECT_NEAR(Number("GM:GetCurrPlayer().m_gameState:GetState('HintTimer'):Get(0)"), ThePanel().GetDelayTimer(),
                0.001);

    // Going through mode 0 starts the longer wait afresh, in place of the hint's wait of about 89
    // seconds.
    SetMode(0);
    SetMode(3);
    EXPECT_EQ(Eval("panel:IsInMiniGame(), panel:GetDelayTimer()"), "true 180");
    EXPECT_EQ(Part("timer_back1").GetParent(), &Part("button_l_skip"));
}

TEST_F(Panel, WithoutAPlayerTheTimersAreTheUsualOnesAndNotStored) {
    LoadLevel();
    SetMode(1);
    ThePanel().OnButtonPress("Hint");
    Run(1);
    EXPECT_EQ(CGameManager::Instance().GetCurrPlayer(), nullptr);
    EXPECT_EQ(Eval("GM:GetCurrPlayer()"), "nil");
    SetMode(3);
    // Straight from mode 1 to mode 3 the running wait is kept, 60 - 1 = 59. Through mode 0 it
    // starts anew at 120.
    EXPECT_NEAR(ThePanel().GetDelayTimer(), 59, 0.001);
    SetMode(0);
    SetMode(3);
    EXPECT_EQ(ThePanel().GetDelayTimer(), 120);
}

TEST_F(Panel, TellsOfTheObjectUnderTheMouseOnceAndOfEscape) {
    LoadLevel();
    MoveMouse(Part("button_r").GetScrX(), Part("button_r").GetScrY());
    // Two frames over the same button must give a single note.
    Step();
    Step();
    Tap(HGEK_ESCAPE);
    EXPECT_THAT(TakeNotes(), ElementsAre("PanelOnObjectMouseEnter button_r", "StartIngameMenu"));
    // The mouse has not moved, yet the button is reported as left once the level is paused.
    Level().OnButtonPress("Pause");
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("PanelOnObjectMouseLeave button_r"));
}

TEST_F(Panel, APartThatTheScriptDidNotMakeIsSkippedWithOneWarning) {
    // Set before the level loads, because the panel calls this hook while its scene is loading.
    Lua("hooks.PanelOnSceneLoad = function() panel:DeleteObject('cornice') panel:DeleteObject('button_l_skip') end");
    LoadLevel();
    // Mode 1 is entered twice so that a missing part is needed more than once. The exact list
    // below then shows that each name is warned of only once.
    SetMode(1);
    SetMode(0);
    SetMode(1);
    SetMode(3);
    Run(1);
    std::vector<std::string> warnings = LogRows("Warning");
    std::erase_if(warnings, [](const std::string& row) { return !row.starts_with("The panel has no object"); });
    const std::string missing = "The panel has no object named ";
    EXPECT_THAT(warnings,
                testing::UnorderedElementsAre(missing + "cornice", missing + "button_l_skip", missing + "skip",
                                              missing + "skip_mouse_over", missing + "skip_mouse_pressed"));
    // With no skip button to move to, the timer stays on the hint button even in mode 3.
    EXPECT_EQ(Part("timer_back1").GetParent(), &Part("button_l_hint"));
}

}  // namespace
