/*
 * Plays a small scripted level with mouse and keys and checks what the play field tells the
 * scripts about hovering, clicks, tools and hints. MoveMouse, PressKey and ReleaseKey set the
 * input, and the next Step makes the field act on it. The calls end up as notes in the order they
 * were made, and taking them clears them, so tests often take and drop those of the preparation.
 * The objects have fixed places: key at 110,110, coin1 at 210,110, coin2 at 310,110 and chest at
 * 610,310.
 */
#include "src/Screens/Level/PlayField/PlayField.h"

#include "engine/core/app/Console.h"
#include "src/Screens/Level/Panel.h"
#include "tests/support/TestLevel.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PlayField : public Testing::TestLevel {
protected:
    /// The notes of the mouse's entering and leaving objects.
    std::vector<std::string> TakeHovers() {
        // This takes all the notes, so those that are filtered out are gone for later checks as
        // well.
        std::vector<std::string> notes = TakeNotes();
        // The match is at the start of the note, which leaves out the panel's "PanelOnObjectMouse"
        // notes but keeps presses and releases.
        std::erase_if(notes, [](const std::string& note) { return !note.starts_with("OnObjectMouse"); });
        return notes;
    }

    /// The object that the hint is shown on, by the call that asks its height.
    std::string HintTarget() {
        Level().GetPanel()->OnButtonPress("Hint");
        const std::vector<std::string> notes = TakeNotes();
        // Other notes may come before the one about the height, so the last one counts. An empty
        // string means that nothing was noted.
        return notes.empty() ? "" : notes.back();
    }
};

TEST_F(PlayField, TellsOfTheObjectUnderTheMouseInEveryFrame) {
    LoadLevel();
    // With this set the notes also hold the calls made in every frame, such as OnUpdate, which
    // would upset the exact lists of other tests.
    Lua("verbose = true");
    MoveMouse(110, 110);
    Step();
    Step();
    Step();
    // Three frames over the key give four notes, one more than there are frames. Below, coin1 gets
    // two for its single frame.
    EXPECT_THAT(TakeHovers(), ElementsAre("OnObjectMouseEnter key", "OnObjectMouseEnter key", "OnObjectMouseEnter key",
                                          "OnObjectMouseEnter key"));
    MoveMouse(210, 110);
    Step();
    MoveMouse(400, 400);
    Step();
    EXPECT_THAT(TakeHovers(), ElementsAre("OnObjectMouseLeave key", "OnObjectMouseEnter coin1",
                                          "OnObjectMouseEnter coin1", "OnObjectMouseLeave coin1"));
}

TEST_F(PlayField, ReportsEachFrameInOrder) {
    LoadLevel();
    Lua("verbose = true");
    MoveMouse(110, 110);
    Step();
    // Drops the first frame, so that the list below covers just the frame of the press.
    TakeNotes();
    PressKey(HGEK_LBUTTON);
    Step();
    std::vector<std::string> notes = TakeNotes();
    std::erase_if(notes,
                  [](const std::string& note) { return note.starts_with("Panel") || note.starts_with("Inventory"); });
    // The level's script finds what is pressed.
    EXPECT_THAT(notes, ElementsAre("OnMouseMove 110,110 110,110", "OnObjectMouseEnter key", "OnUpdate 0.016",
                                   "OnObjectMouseDown key", "OnObjectMouseLeave key", "OnObjectFound key",
                                   "OnObjectMouseLeave key"));
}

TEST_F(PlayField, AStoppedFieldTakesNoClickButStillATool) {
    LoadLevel();
    MoveMouse(610, 310);
    Step();
    // OnUpdate comes before the press within a frame, so stopping the field there already holds
    // back the click of that same frame.
    Lua("hooks.OnUpdate = function() play_field:Stop() end");
    PressKey(HGEK_LBUTTON);
    Step();
    EXPECT_THAT(TakeHovers(), IsEmpty());

    ReleaseKey(HGEK_LBUTTON);
    Lua("play_field:Go() play_field:SetTool('hammer')");
    Step();
    EXPECT_THAT(TakeHovers(), ElementsAre("OnObjectMouseUp chest"));
    // The hook is still set and has stopped the field again during the last step, so it has to be
    // started once more.
    Lua("play_field:Go()");
    PressKey(HGEK_LBUTTON);
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("OnToolApply hammer chest"));
}

TEST_F(PlayField, ThePanelAndTheInventoryCoverIt) {
    LoadLevel();
    // The flap lies right over the key. The panel gets the whole click, and the field hears only
    // of a release over nothing.
    Lua("panel:CreateObject('flap', Picture('object'), 110, 110, 1, 0, 1, 1)");
    Click(110, 110);
    EXPECT_THAT(TakeNotes(), ElementsAre("PanelOnObjectMouseEnter flap", "PanelOnObjectMouseDown flap",
                                         "PanelOnObjectMouseUp flap", "OnObjectMouseUp nil"));

    Lua("inventory:CreateObject('bag', Picture('object'), 214, 114, 1, 0, 1, 1)");
    Click(210, 110);
    EXPECT_THAT(TakeHovers(), ElementsAre("OnObjectMouseUp nil"));
    // A tool in the hand reaches past everything in the inventory but itself.
    Lua("play_field:SetTool('hammer')");
    Click(210, 110);
    EXPECT_THAT(TakeNotes(), testing::Contains("OnToolApply hammer coin1"));
    // Now the tool is the very thing under the mouse, so it stops the click and coin1 behind it is
    // not reached.
    Lua("play_field:SetTool('bag')");
    Click(210, 110);
    EXPECT_THAT(TakeNotes(), testing::Not(testing::Contains(testing::StartsWith("OnToolApply"))));
}

TEST_F(PlayField, SkipsTheNamesItIgnores) {
    LoadLevel();
    // coin2 is not named here but belongs to the task of coin1, so the third click finds nothing
    // either. Lifting the task's ban brings it back.
    Lua("play_field:IgnoreTaskObjectsOnTestPoint(level:GetTask('coin1')) play_field:IgnoreOnTestPoint('key')");
    Click(110, 110);
    Click(210, 110);
    Click(310, 110);
    EXPECT_THAT(TakeHovers(), ElementsAre("OnObjectMouseUp nil", "OnObjectMouseUp nil", "OnObjectMouseUp nil"));
    Lua("play_field:DoNotIgnoreTaskObjectsOnTestPoint(level:GetTask('coin1'))");
    Click(310, 110);
    EXPECT_THAT(TakeHovers(), testing::Contains("OnObjectMouseDown coin2"));
}

TEST_F(PlayField, GivesTheObjectThatHasANameAlready) {
    LoadLevel();
    // The key stays at x = 100 though 700 is asked for: the existing object is returned as it is.
    EXPECT_EQ(Eval("AddObject('key', 700, 500) == key, play_field:GetObject('key'):GetX()"), "true 100");
    // The text is compared character by character, so its tabs and spelling must match the logged
    // message.
    EXPECT_THAT(LogRows("Error"),
                ElementsAre("Trying to create object with dublicating name, \t\t\t\t\t\t reference to "
                            "existing object returned instead - key"));
}

TEST_F(PlayField, DeletesAndRemovesObjectsByName) {
    LoadLevel();
    MoveMouse(110, 110);
    Step();
    TakeNotes();
    Lua("play_field:DeleteObject('key') play_field:DeleteObject('nothing')");
    // The leaving is reported at once, before the next frame, and the unknown name adds no note.
    EXPECT_THAT(TakeNotes(), ElementsAre("OnObjectMouseLeave key"));
    Step();
    // The script's variable outlives the object, and using it after a step must raise an error.
    EXPECT_FALSE(ErrorOf("key:GetName()").empty());
    EXPECT_EQ(Eval("play_field:HasObject('key'), play_field:GetObject('key')"), "false nil");
}

TEST_F(PlayField, HintsNeverAtTheSameObjectTwiceRunning) {
    // coin2 is offered by the script only, so it must not be chosen while key and coin1 are left.
    Lua("hooks.GetAdditionalHintObjects = function(names) names:push_back('coin2') end");
    LoadLevel();
    std::string previous = HintTarget();
    for (int i = 0; i < 6; ++i) {
        const std::string target = HintTarget();
        EXPECT_THAT(target, testing::AnyOf("GetHintZ key", "GetHintZ coin1"));
        // With two candidates and no repeat, the hints have to alternate.
        EXPECT_NE(target, previous);
        previous = target;
    }
}

TEST_F(PlayField, HintsAtTheScriptsOwnObjectsOnceNoOtherIsLeft) {
    // The chest comes last, so it is reached only if the three hidden objects and "ghost" are all
    // passed over.
    Lua("hooks.GetAdditionalHintObjects = function(names) for _, name in ipairs{'key', 'coin1', 'coin2', 'ghost', "
        "'chest'} do names:push_back(name) end end");
    LoadLevel();
    Lua("key:SetVisible(false) coin1:SetVisible(false) coin2:SetVisible(false)");
    EXPECT_EQ(HintTarget(), "GetHintZ chest");
}

TEST_F(PlayField, TellsOfAToolFoundWhileTheLevelLoadsOnceItHasLoaded) {
    Lua("hooks.Attic = function() play_field:OnToolFound('hammer', hammer, hammer_icon) note('loading') end");
    Lua(Testing::kLoadTestLevel);
    EXPECT_THAT(TakeNotes(), ElementsAre("loading", "OnLoaded"));
    // The find is held back while the level loads: the first step after loading is still silent,
    // and the second one reports it.
    Step();
    EXPECT_THAT(TakeNotes(), IsEmpty());
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("OnToolFound hammer"));
}

TEST_F(PlayField, NamesTheObjectUnderTheMouseInTheConsoleWhenAsked) {
    LoadLevel();
    Lua("SetTrackObjectUnderMouse(true)");
    EXPECT_EQ(Eval("GetTrackObjectUnderMouse()"), "true");
    MoveMouse(110, 110);
    Step();
    Step();
    Lua("SetTrackObjectUnderMouse(false)");
    MoveMouse(210, 110);
    Step();
    const auto& output = Orvane::CConsole::Instance().GetOutput();
    // Two frames over the key print its name once, and nothing is printed for coin1 after the
    // switch is off.
    EXPECT_EQ(std::count(output.begin(), output.end(), "Obj under mouse:key"), 1);
    EXPECT_EQ(std::count(output.begin(), output.end(), "Obj under mouse:coin1"), 0);
}

}  // namespace
