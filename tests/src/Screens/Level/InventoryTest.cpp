/*
 * Follows tools from the scene into the inventory and out again. Slots lie on a circle around an
 * anchor, so the expected places are worked out by turning the first slot's offset and compared
 * with the tool's own coordinates. Tools are put in either by a click on the hammer or by
 * FindTools, which calls the play field directly. Timed moves are checked by running the level for
 * part of their length, since a tool stays locked until its move ends.
 */
#include "src/Screens/Level/Inventory.h"

#include <cmath>

#include "tests/support/TestLevel.h"

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr float kSlotAngle = 0.33549598F;

class Inventory : public Testing::TestLevel {
protected:
    /// Where slot 0 lies, seen from the fixture's anchor, turned to slot n.
    static hgeVector Slot(int n) {
        // The offset is (-55, 73), and slot n is that vector turned by n times kSlotAngle, in
        // radians. Slot 0 is therefore the offset itself.
        hgeVector slot(45 - 100, 473 - 400);
        slot.Rotate(static_cast<float>(n) * kSlotAngle);
        return slot;
    }

    void ExpectAt(const std::string& object, hgeVector position) {
        EXPECT_THAT(Number(object + ":GetX()"), DoubleNear(position.x, 0.01)) << object;
        EXPECT_THAT(Number(object + ":GetY()"), DoubleNear(position.y, 0.01)) << object;
    }

    void FindTools(int count) {
        // Makes tools t1, t2 and so on at x = 640, 680 and onwards, and passes nil in place of an
        // icon.
        Lua("for i = 1, " + std::to_string(count) +
            " do play_field:OnToolFound('t' .. i, AddObject('t' .. i, 600 + 40 * i, 500), nil) end");
    }
};

TEST_F(Inventory, AToolGoesFromTheSceneToItsSlotIntoTheHandAndOntoAnObject) {
    LoadLevel();
    EXPECT_EQ(Eval("inventory:HasTools()"), "true");
    Click(510, 110);
    EXPECT_THAT(TakeNotes(), ElementsAre("OnObjectMouseDown hammer", "OnToolFound hammer", "OnObjectMouseLeave hammer",
                                         "OnObjectMouseUp nil"));
    EXPECT_EQ(Eval("inventory:HasTools(), inventory:GetNTools(), inventory:GetToolName(hammer_icon)"),
              "false 1 hammer");
    // The hammer and its icon lie on the same spot, but only the icon is shown there.
    EXPECT_EQ(Eval("hammer:GetScrX(), hammer:GetScrY(), hammer_icon:GetScrX(), hammer_icon:GetScrY()"),
              "41 469 41 469");
    EXPECT_EQ(Eval("hammer:IsVisible(), hammer_icon:IsVisible()"), "false true");
    // A second click on the old place must find nothing, since the hammer has left the scene.
    Click(510, 110);
    EXPECT_THAT(TakeNotes(), ElementsAre("OnObjectMouseUp nil"));

    Lua("play_field:SetTool('hammer') hammer:SetXY(700, 500) hammer:SetVisible(true)");
    EXPECT_THAT(TakeNotes(), ElementsAre("OnSetTool hammer"));
    // In the hand the tool has no parent and is in layer 21; putting it down brings it back to 20.
    EXPECT_EQ(Eval("hammer:GetParent(), hammer:GetLayer(), play_field:GetTool()"), "nil 21 hammer");
    Click(610, 310);
    EXPECT_THAT(TakeNotes(), testing::Contains("OnToolApply hammer chest"));

    Lua("play_field:SetTool('') inventory:RemoveTool('hammer')");
    EXPECT_EQ(Eval("hammer:GetLayer(), inventory:IsTool('hammer'), inventory:IsTool(hammer_icon)"), "20 false false");
}

TEST_F(Inventory, TheToolsBehindOneThatIsRemovedCloseUp) {
    LoadLevel();
    FindTools(3);
    ExpectAt("t3", Slot(2));
    Lua("inventory:RemoveTool('t1')");
    ExpectAt("t2", Slot(0));
    ExpectAt("t3", Slot(1));
    // The name t1 is free again, and the new tool goes behind the two that closed up, into slot 2.
    FindTools(1);
    ExpectAt("t1", Slot(2));
}

TEST_F(Inventory, AToolIsLockedWhileItMovesAndAgainMovingReplacesTheMove) {
    LoadLevel();
    FindTools(1);
    Lua("t1:SetXY(0, 0) inventory:MoveToolToFreeSlot('t1', 1)");
    EXPECT_EQ(Eval("inventory:IsToolMoving('t1'), inventory:IsToolLocked(t1)"), "true true");
    Run(0.5F);
    Lua("inventory:MoveToolToFreeSlot('t1', 1)");
    // The first move would have ended by now, 1.2 seconds after its start. The second is only 0.7
    // seconds into its one second, so the tool is still locked.
    Run(0.7F);
    EXPECT_EQ(Eval("inventory:IsToolMoving('t1'), inventory:IsToolLocked(t1)"), "true true");
    Run(0.4F);
    EXPECT_EQ(Eval("inventory:IsToolMoving('t1'), inventory:IsToolLocked(t1)"), "false false");
    ExpectAt("t1", Slot(0));
}

TEST_F(Inventory, ARemovedToolStopsItsMoveWhereItIsAndIsNoLongerLocked) {
    LoadLevel();
    FindTools(1);
    Lua("t1:SetXY(0, 0) inventory:MoveToolToFreeSlot('t1', 1)");
    Run(0.5F);
    // The place is stored straight after the removal, so that any further movement in the next
    // second would show.
    Lua("inventory:RemoveTool('t1') x, y = t1:GetX(), t1:GetY()");
    EXPECT_EQ(Eval("inventory:IsToolMoving('t1'), inventory:IsToolLocked(t1)"), "false false");
    Run(1);
    EXPECT_EQ(Eval("inventory:IsToolLocked(t1), t1:GetX() == x and t1:GetY() == y"), "false true");
}

TEST_F(Inventory, AToolThatClosesUpOnItsWayStaysInItsNewSlot) {
    LoadLevel();
    FindTools(2);
    Lua("t2:SetXY(0, 0) inventory:MoveToolToFreeSlot('t2', 1)");
    Run(0.5F);
    Lua("inventory:RemoveTool('t1')");
    // Runs past the end of the old move, which was bound for slot 1; it must not drag the tool
    // away from slot 0.
    Run(1);
    EXPECT_EQ(Eval("inventory:IsToolMoving('t2'), inventory:IsToolLocked(t2)"), "false false");
    ExpectAt("t2", Slot(0));
}

TEST_F(Inventory, ShowsAndHidesItsToolsOnlyOnAChange) {
    LoadLevel();
    Click(510, 110);
    Lua("inventory:SetToolsVisible(false, 0.5)");
    Run(0.6F);
    EXPECT_EQ(Eval("hammer_icon:GetOpacity(), inventory:IsToolsVisible()"), "0 false");
    // The tools count as hidden already, so the second call starts no fade. The opacity set by
    // hand survives, which shows it.
    Lua("hammer_icon:SetOpacity(1) inventory:SetToolsVisible(false, 0.5)");
    Run(0.6F);
    EXPECT_EQ(Eval("hammer_icon:GetOpacity()"), "1");
}

TEST_F(Inventory, TellsOfAPressOnItsObjects) {
    LoadLevel();
    Click(510, 110);
    // Throws away the notes of the find, leaving those of the press on the icon.
    TakeNotes();
    Click(41, 469);
    EXPECT_THAT(TakeNotes(), ElementsAre("InventoryOnObjectMouseDown hammer_icon", "OnObjectMouseUp nil"));
}

TEST_F(Inventory, WithoutAnAnchorAToolStaysWhereItIs) {
    // Must be set before the level is loaded, as the loading script decides then whether to make
    // the anchor.
    Lua("withoutAnchor = true");
    LoadLevel();
    Click(510, 110);
    EXPECT_EQ(Eval("inventory:IsTool('hammer'), hammer:GetScrX(), hammer:GetScrY()"), "true 500 100");
}

}  // namespace
