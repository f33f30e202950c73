/*
 * Checks how the panel lays out the names of the tasks as lines of text on its background, in up
 * to four columns of three. Each line is a child of the background and carries the key of its
 * task, which is how the fixture finds it. Places are relative to the background unless they are
 * asked for on the screen. The text of task Tn is n letters long, so a higher number means a wider
 * line.
 */
#include "src/Screens/Level/TaskLines.h"

#include "engine/core/resources/ResourceManager.h"
#include "src/Screens/Level/Panel.h"
#include "tests/support/TestLevel.h"

using testing::ElementsAre;

namespace {

class TaskLinesTest : public Testing::TestLevel {
protected:
    using CEntity = QuorFramework::CEntity;

    /// Loads the level with the numbered tasks "T1" to "Tn", each of one object.
    void LoadTasks(int count) {
        // The level's own tasks are switched off so that only those added here are counted. Both
        // settings must be in place before the level loads.
        Lua("withoutTasks = true hooks.Attic = function() for i = 1, " + std::to_string(count) +
            " do AddTask('T' .. i, '', {'o' .. i}) end end");
        LoadLevel();
    }

    CEntity& Background() const { return *Level().GetPanel()->GetObject("background"); }

    Orvane::CTextEntity* Line(const std::string& key) const {
        for (CEntity* child : Background().GetChildren()) {
            // A line that has been replaced can still be among the children under the same key
            // until a step removes it, so dead ones are passed over.
            if (child->GetName() == key && child->IsAlive()) {
                return dynamic_cast<Orvane::CTextEntity*>(child);
            }
        }
        return nullptr;
    }

    // Fails on a key without a line, as the null from Line is not checked.
    hgeVector Place(const std::string& key) const { return Line(key)->GetPosition(); }

    /// As the panel measures it.
    static float WidthOf(int task) {
        const auto font = Orvane::CResourceManager::Instance().GetFont(kPanelFont);
        // The factor has to be the scale at which the panel draws its lines, or the expected
        // columns shift.
        return font->GetStringWidth(std::string(static_cast<size_t>(task), 'x')) * 0.9F;
    }

    void ExpectColumn(float x, std::initializer_list<int> tasks) const {
        // Lines start at -10 and are 20 apart, so three tasks stand at -10, 10 and 30.
        float y = -10;
        for (const int task : tasks) {
            EXPECT_EQ(Place("T" + std::to_string(task)), hgeVector(x, y)) << "T" << task;
            y += 20;
        }
    }
};

TEST_F(TaskLinesTest, TwelveTasksMakeFourColumnsThatPairTheWidestWithTheNarrowest) {
    LoadTasks(12);
    ExpectColumn(-300, {12, 11, 10});
    // Each half of the list is 295 wide, and the space that its two columns leave is halved to
    // give the gap between them. With widths of 120 and 30 the gap is (295 - 150) / 2 = 72.5, so
    // the second column starts at -300 + 120 + 72.5 = -107.5.
    ExpectColumn(-300 + WidthOf(12) + (295 - WidthOf(12) - WidthOf(3)) / 2, {1, 2, 3});
    ExpectColumn(10, {9, 8, 7});
    ExpectColumn(10 + WidthOf(9) + (295 - WidthOf(9) - WidthOf(6)) / 2, {4, 5, 6});
}

TEST_F(TaskLinesTest, TheThirteenthTaskGoesOffTheScreen) {
    LoadTasks(13);
    ExpectColumn(-300, {13, 12, 11});
    // The widest and the narrowest lines fill the twelve places, so the one in the middle is left
    // over.
    EXPECT_EQ(Place("T7"), hgeVector(-500, -680));
}

TEST_F(TaskLinesTest, FillingTheListAgainGivesTheSameLinesAtTheSamePlaces) {
    LoadTasks(12);
    std::vector<hgeVector> before;
    for (int task = 1; task <= 12; ++task) {
        before.push_back(Place("T" + std::to_string(task)));
    }
    Lua("panel:FillTaskList()");
    // Lets the old lines go, or the background would still count them as children.
    Step();
    for (int task = 1; task <= 12; ++task) {
        EXPECT_EQ(Place("T" + std::to_string(task)), before[static_cast<size_t>(task) - 1]) << task;
    }
    EXPECT_EQ(Background().GetChildren().size(), 12U);
}

TEST_F(TaskLinesTest, FewerTasksStillNeverOverlap) {
    LoadTasks(8);
    ExpectColumn(-300, {1, 2, 3});
    const float second = Place("T4").x;
    EXPECT_GE(second, -300 + WidthOf(3));
    // When both columns together are wider than 295 the gap would be negative, so the second
    // column then starts right where the first ends. Widths of 200 and 150 would give -27.5, which
    // is raised to 0.
    EXPECT_EQ(second, std::max(-300 + WidthOf(3) + (295 - WidthOf(3) - WidthOf(6)) / 2, -300 + WidthOf(3)));
    ExpectColumn(second, {4, 5, 6});
    ExpectColumn(10, {7, 8});
}

TEST_F(TaskLinesTest, LinesStartShownAndTheModesHideAndShowThem) {
    LoadTasks(2);
    EXPECT_TRUE(Line("T1")->IsVisible());
    Level().GetPanel()->SetMode(EPanelMode::Lowered);
    // No frame runs in between, so the lines must change at once with the mode.
    EXPECT_FALSE(Line("T1")->IsVisible());
    Level().GetPanel()->SetMode(EPanelMode::Search);
    EXPECT_TRUE(Line("T2")->IsVisible());
}

TEST_F(TaskLinesTest, AFlightAimsAtItsLineOrElseAtTheBackground) {
    LoadTasks(2);
    // The line stands at (-300, 10) on a background at (512, 720), which makes (212, 730) on the
    // screen.
    EXPECT_EQ(Eval("panel:GetTaskTextPos('T2').x, panel:GetTaskTextPos('T2').y"), "212 730");
    EXPECT_EQ(hgeVector(Line("T2")->GetScrX(), Line("T2")->GetScrY()), hgeVector(212, 730));
    EXPECT_EQ(Level().GetPanel()->GetTaskTextPos("NONE"), hgeVector(Background().GetScrX(), Background().GetScrY()));
}

TEST_F(TaskLinesTest, AnEmptyTextIsWarnedOf) {
    Lua("withoutTasks = true hooks.Attic = function() AddTask('EMPTY', '', {'key'}) end");
    LoadLevel();
    EXPECT_THAT(LogRows("Warning"), testing::Contains("Task text is empty for EMPTY"));
    // The line is made all the same, only without text.
    EXPECT_EQ(Line("EMPTY")->GetText(), "");
}

}  // namespace
