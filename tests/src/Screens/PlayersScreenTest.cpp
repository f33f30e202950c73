/*
 * Checks the list of players: which part of a long list is shown, how it scrolls and when a
 * selected player becomes the current one. Open adds the players, makes one current and only then
 * creates the screen, which opens around that player. Rows gives the visible rows as one string,
 * so a single comparison covers both the window and the selection. Choosing a row only selects it,
 * and PerformOK makes it current.
 */
#include "engine/scene/EntityManager.h"
#include "engine/widgets/ListboxEntity.h"
#include "tests/support/TestGame.h"

namespace {

class PlayersScreen : public Testing::TestGame {
protected:
    void SetUp() override { StartGame(); }

    /// The players are named "P0", "P1" and so on.
    void Open(int players, const std::string& current) {
        // With no players the loop runs from 0 to -1, so nobody is added.
        Lua("for i = 0, " + std::to_string(players - 1) + " do GM:AddPlayer('P' .. i) end");
        // The name of the screen becomes part of the name of its list, which is looked up below as
        // "Players.PL".
        Lua("GM:SetCurrPlayer('" + current + "', true) screen = CreatePlayersScreen() screen:SetName('Players')");
        Step();
        m_list = dynamic_cast<QuorFramework::CListboxEntity*>(Entities().FindEntity("Players.PL"));
        ASSERT_TRUE(m_list);
    }

    /// The selected one is in brackets.
    std::string Rows() const {
        std::string rows;
        // GetItem gives null past the last row, which ends the loop.
        for (int row = 0; const auto* item = m_list->GetItem(row); ++row) {
            rows += (row == 0 ? "" : " ") + (row == m_list->GetSelectedIndex() ? "[" + item->text + "]" : item->text);
        }
        return rows;
    }

    std::string CanScroll() { return Eval("screen:ScrollUpEnabled(), screen:ScrollDownEnabled()"); }

    Orvane::Handle<QuorFramework::CListboxEntity> m_list;
};

TEST_F(PlayersScreen, KeepsTheCurrentPlayerInAFullWindow) {
    Open(15, "P12");
    EXPECT_EQ(Rows(), "P3 P4 P5 P6 P7 P8 P9 P10 P11 [P12] P13");
    EXPECT_EQ(CanScroll(), "true true");

    Lua("GM:SetCurrPlayer('P14', true) screen:ReloadData()");
    EXPECT_EQ(Rows(), "P5 P6 P7 P8 P9 P10 P11 P12 P13 [P14]");
    EXPECT_EQ(CanScroll(), "true false");

    // Eight players remain and all fit, so the window moves up to the first of them and scrolling
    // is off both ways.
    Lua("for i = 0, 6 do GM:DeletePlayer('P' .. i) end screen:ReloadData()");
    EXPECT_EQ(Rows(), "P7 P8 P9 P10 P11 P12 P13 [P14]");
    EXPECT_EQ(CanScroll(), "false false");
}

TEST_F(PlayersScreen, TheSelectionSurvivesScrollingOutOfSight) {
    Open(12, "P0");
    Lua("screen:ScrollDown()");
    Step();
    // No row is in brackets, as P0 is out of the window, yet it is still the selected player.
    EXPECT_EQ(Rows(), "P1 P2 P3 P4 P5 P6 P7 P8 P9 P10 P11");
    EXPECT_EQ(Eval("screen:GetSelectedPlayer()"), "P0");
    Lua("screen:ScrollUp()");
    EXPECT_EQ(Rows(), "[P0] P1 P2 P3 P4 P5 P6 P7 P8 P9 P10");
    Lua("screen:ScrollUp()");
    EXPECT_EQ(Rows(), "P0 [P1] P2 P3 P4 P5 P6 P7 P8 P9");
}

TEST_F(PlayersScreen, AClickedPlayerBecomesCurrentOnOK) {
    Open(15, "P12");
    // This is the first visible row, which holds P3 because the window starts there when P12 is
    // current.
    Click(512, 195);
    Step();
    EXPECT_EQ(Eval("screen:GetSelectedPlayer(), GM:GetCurrPlayer().name"), "P3 P12");
    Lua("screen:PerformOK()");
    EXPECT_EQ(Eval("GM:GetCurrPlayer().name"), "P3");
}

TEST_F(PlayersScreen, CopesWithoutPlayersAndWithoutItsList) {
    Open(0, "");
    EXPECT_EQ(CanScroll(), "false false");
    // Confirms with nothing selected, then deletes the list, so that the calls below have to work
    // without it.
    Lua("screen:PerformOK() screen:DestroyChildren()");
    Run(0.1F);
    Lua("GM:AddPlayer('Ann') screen:ReloadData() screen:ScrollDown() screen:PerformOK()");
    // Ann exists by now, but without a list there is no selection that could make her current.
    EXPECT_EQ(Eval("GM:GetCurrPlayer()"), "nil");
}

}  // namespace
