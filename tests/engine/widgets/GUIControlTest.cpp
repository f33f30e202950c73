/*
 * Checks which control or GUI entity receives the mouse and keys, and when an action fires. Script
 * controls write their name down when they fire, while C++ probes record each mouse message in
 * order. Controls and GUI entities are ranked apart from each other, by layer and then by depth,
 * and differ in how they treat ties, edges and a release they did not see. Other tests let an
 * action replace or destroy its own control while it is running.
 */
#include "engine/widgets/GUIControl.h"

#include "engine/widgets/GUIEntity.h"
#include "tests/engine/widgets/WidgetFixture.h"

namespace Orvane {
namespace {

using QuorFramework::CGUIEntity;
using QuorFramework::CreateManaged;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A control or GUI entity of 100 by 100 that writes down what it hears.
template <class Widget>
struct Probe : Widget {
    // The base class depends on the template parameter, so its member is found only through this.
    explicit Probe(float x) { this->SetRect(x, 0, 100, 100); }
    void OnMouseOver(bool entered) override { heard += entered ? "enter " : "leave "; }
    void OnLeftButton(bool down) override { heard += down ? "down " : "up "; }
    void OnRightButton(bool down) override { heard += down ? "right-down " : "right-up "; }
    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
};

struct GUIControlTest : Testing::WidgetFixture {
    // The control has no text, so its rectangle from 0 to 100 is what the mouse can hit.
    GUIControlTest() {
        Lua(R"(
            function Fired(control) note(control:GetName()) end
            function Control(name, x)
                local control = CreateTextEntityWOLocalization("block.fnt", "")
                control:SetName(name)
                control:SetRect(x, 0, 100, 100)
                control:SetAction("Fired")
                return control
            end
            a = Control("a", 0))");
        Step();
    }

    // Each move and button change is a separate call, so the controls see the mouse arrive before
    // the press and before the release.
    void Drag(float fromX, float toX) {
        Hover(fromX, 50);
        Press();
        Hover(toX, 50);
        Release();
    }
};

TEST_F(GUIControlTest, AClickBeginsAndEndsOverTheControl) {
    Drag(150, 50);
    Drag(50, 150);
    Click(101, 100);
    EXPECT_THAT(TakeNotes(), IsEmpty());

    // The right and bottom edges belong to a control's rectangle; 101 above was already outside.
    Click(100, 100);
    EXPECT_THAT(TakeNotes(), ElementsAre("a"));

    // Press and release come with no frame between them, and the click must still count.
    PressKey(HGEK_LBUTTON);
    Release();
    EXPECT_THAT(TakeNotes(), ElementsAre("a")) << "a click within one frame";
}

TEST_F(GUIControlTest, TheRectangleFollowsTheControlButNotItsParent) {
    // The control ends up at 600 on the screen, but its rectangle moves by its own 300 only, to
    // between 300 and 400.
    Lua("parent = CreateAutoRegisterEntity() a:AttachTo(parent) a:SetXY(300, 0) parent:SetXY(300, 0)");
    Click(50, 50);
    Click(650, 50);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    Click(350, 50);
    EXPECT_THAT(TakeNotes(), ElementsAre("a"));
}

TEST_F(GUIControlTest, TheHighestEligibleControlTakesTheClick) {
    // The changes add up from row to row. By the third, b has the greater depth but a has the
    // higher layer and wins. A disabled control fires nothing and still blocks the one below; a
    // stopped one lets the click through.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"a:SetZ(1)", {"a"}},
        {"b:SetZ(2)", {"b"}},
        {"a:SetLayer(1)", {"a"}},
        {"a:SetEnabled(false)", {}},
        {"a:SetEnabled(true) a:Stop()", {"b"}},
        // A hidden control blocks nobody, but still takes clicks.
        {"a:Go() a:Hide()", {"a", "b"}},
    };
    Lua("b = Control('b', 0)");
    for (const auto& [change, fired] : cases) {
        Lua(change);
        Click(50, 50);
        EXPECT_EQ(TakeNotes(), fired) << change;
    }
}

TEST_F(GUIControlTest, APressStaysOpenWhileAHigherControlCoversTheMouse) {
    Lua("Control('b', 50):SetZ(1)");
    // The release happens over b, so a does not fire. Moving off to 500 then ends the press, and
    // coming back does nothing.
    Drag(25, 75);
    Hover(500, 50);
    Hover(25, 50);
    EXPECT_THAT(TakeNotes(), IsEmpty());

    Drag(25, 75);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    // This time the mouse returns without leaving the rectangle first, so the press is still open
    // and the click completes, with the button long released.
    Hover(25, 50);
    EXPECT_THAT(TakeNotes(), ElementsAre("a"));
}

TEST_F(GUIControlTest, TheKeyFiresAnywhereWithTheSoundUnlessDisabled) {
    const auto speaker = ListenFor("Click");
    Lua("a:SetKeyEquivalent(27) a:SetActionSound('Click') a:SetEnabled(false)");
    // The mouse was not placed over the control; the key works without it.
    Tap(HGEK_ESCAPE);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    EXPECT_EQ(speaker->Level(), 0);

    Lua("a:SetEnabled(true)");
    Tap(HGEK_ESCAPE);
    EXPECT_THAT(TakeNotes(), ElementsAre("a"));
    EXPECT_GT(speaker->Level(), 0);
}

TEST_F(GUIControlTest, AnActionMayReplaceItselfOrFail) {
    // The first click replaces the action while it runs, and the collection would free the running
    // function and its object if nothing held them. The second sets the next action and then
    // fails, and the third shows that this setting held.
    Lua(R"(
        a:SetAction("Pressed", {name = "self", Pressed = function(self, control)
            control:SetAction("Fails")
            collectgarbage()
            note(self.name, control == a, control:GetTag())
        end})
        function Fails(control) control:SetAction("Fired") error("broken") end)");
    for (int i = 0; i < 3; ++i) {
        Click(50, 50);
    }
    EXPECT_THAT(TakeNotes(), ElementsAre("self true -1", "a"));
    EXPECT_THAT(TakeScriptErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(GUIControlTest, AMethodWithoutItsObjectIsAScriptError) {
    Lua("function Other() note('other') end");
    // A nil object is refused, not taken as a plain function call, although a global Other exists.
    // The earlier action stays in place.
    EXPECT_THAT(ErrorOf("a:SetAction('Other', nil)"), HasSubstr("GUIControl:SetAction: the action's object is nil"));
    Click(50, 50);
    EXPECT_THAT(TakeNotes(), ElementsAre("a"));
}

TEST_F(GUIControlTest, AnActionMayDestroyItsControlAndMakeOthers) {
    Lua(R"(
        function Rebuild(control)
            control:Destroy()
            for z = 1, 100 do Control("new" .. z, 0):SetZ(z) end
        end
        a:SetAction("Rebuild"))");
    // The first click runs Rebuild while the control list changes under it; the second goes to the
    // new control with the greatest depth.
    Click(50, 50);
    Click(50, 50);
    EXPECT_THAT(TakeNotes(), ElementsAre("new100"));
    EXPECT_THAT(ErrorOf("a:GetTag()"), HasSubstr("GetTag"));
}

using MouseTest = Testing::WidgetFixture;

TEST_F(MouseTest, AControlTracksEachButtonByItselfAndTellsThoseBelowInEveryFrame) {
    auto* low = CreateManaged<Probe<CGUIControl>>(0.0f);
    auto* high = CreateManaged<Probe<CGUIControl>>(50.0f);
    high->SetZ(1);
    Step();
    Hover(25, 50);
    Press(HGEK_RBUTTON);
    Tap(HGEK_LBUTTON);
    Release(HGEK_RBUTTON);
    EXPECT_EQ(low->Take(), "enter right-down down up right-up ");

    Hover(75, 50);
    // This drops the first leave. The two steps without any movement then show that a covered
    // control is told again in every frame, whereas the upper one hears a single enter.
    low->Take();
    Step();
    Step();
    EXPECT_EQ(low->Take(), "leave leave ");
    EXPECT_EQ(high->Take(), "enter ");
}

TEST_F(MouseTest, GUIEntitiesCompeteAmongThemselvesOnly) {
    auto* first = CreateManaged<Probe<CGUIEntity>>(0.0f);
    auto* second = CreateManaged<Probe<CGUIEntity>>(0.0f);
    auto* control = CreateManaged<Probe<CGUIControl>>(0.0f);
    control->SetZ(0.5);
    Click(50, 50);
    Tap(HGEK_RBUTTON);
    // Entities of equal rank both hear everything, and the control's greater depth does not cover
    // them.
    EXPECT_EQ(first->Take(), "enter down up right-down right-up ");
    EXPECT_EQ(second->Take(), "enter down up right-down right-up ");
    control->Take();

    second->SetZ(1);
    Click(50, 50);
    EXPECT_EQ(first->Take(), "leave ");
    // There is no new enter, since the mouse was over this entity all along.
    EXPECT_EQ(second->Take(), "down up ");
    EXPECT_EQ(control->Take(), "down up ");

    Hover(100, 50);
    EXPECT_EQ(second->Take(), "leave ") << "the right edge is outside";
}

TEST_F(MouseTest, ACoveredGUIEntityMissesTheRelease) {
    auto* low = CreateManaged<Probe<CGUIEntity>>(0.0f);
    CreateManaged<Probe<CGUIEntity>>(50.0f)->SetLayer(1);
    Hover(25, 50);
    Press();
    Hover(75, 50);
    Release();
    Hover(500, 50);
    // The press began here, but the release came while the other entity covered the mouse.
    EXPECT_EQ(low->Take(), "enter down leave ");
    Tap(HGEK_LBUTTON);
    // The entity still counts the button as down, so the next release reaches it even with the
    // mouse at 500; the new press does not.
    EXPECT_EQ(low->Take(), "up ");
}

}  // namespace
}  // namespace Orvane
