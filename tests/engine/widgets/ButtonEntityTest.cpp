/*
 * Checks a button's looks, its hit area, its action and the messages to its listener. The mouse
 * and keys are simulated through the fixture, and results come back as painted pixels, as notes
 * that the Lua action writes, or as the messages a listener has heard. Those last two are separate
 * paths: a disabled button still talks to its listener but does not fire. Several tests destroy or
 * replace objects that a button was given, to show what it copies and what it merely refers to.
 */
#include "engine/widgets/ButtonEntity.h"

#include <functional>
#include <utility>

#include "engine/platform/graphics/hgeAnimation.h"
#include "engine/scene/sprites/Pictures.h"
#include "tests/engine/widgets/WidgetFixture.h"

namespace Orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::kBlue;
using Testing::kGreen;
using Testing::kRed;

struct Listener : QuorFramework::CButtonListener {
    void OnButtonPressed(const std::string& name) override { Hear("pressed " + name); }
    void OnButtonReleased(const std::string& name) override { Hear("released " + name); }
    void OnButtonMouseEnter(const std::string& name) override { Hear("enter " + name); }
    void OnButtonMouseLeave(const std::string& name) override { Hear("leave " + name); }
    void Hear(const std::string& what) {
        // The message is stored before the reaction runs, so the order stays right even if the
        // reaction causes further messages.
        heard.push_back(what);
        react(what);
    }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    std::function<void(const std::string&)> react = [](const std::string& /*what*/) {};
};

struct ButtonEntityTest : Testing::WidgetFixture {
    ButtonEntityTest() { Lua("function Fired(button) note(button:GetName()) end"); }

    // The text is added to the end of the script, so it runs on the new button before its first
    // frame. The previous button is destroyed first, which lets a test call this in a loop.
    void MakeButton(const std::string& change = {}) {
        Lua(R"(
            if button then button:Destroy() end
            button = CreateButton("Up", "Over", "Down", "ok", nil)
            button:SetXY(100, 100)
            button:SetAction("Fired") )" +
            change);
        Step();
    }

    CButtonEntity* MakeHeardButton(const std::string& name) {
        // The button gets a plain pointer, and the fixture goes on owning the listener.
        auto* button = new CButtonEntity("Up", "Over", "Down", name, listener.get());
        button->SetXY(100, 100);
        button->SetAction("Fired");
        Step();
        return button;
    }

    std::unique_ptr<Listener> listener = std::make_unique<Listener>();
};

TEST_F(ButtonEntityTest, ItShowsTheSpriteOfItsState) {
    MakeButton("button:SetMouseOverScale(2)");
    EXPECT_EQ(Painted(), "80 90 40 20");
    EXPECT_EQ(Pixel(100, 100), kRed);

    Hover(100, 100);
    // Doubled, the 40 by 20 sprite starts at (60, 80), so this pixel is covered only because of
    // the mouse-over scale. The pressed state below is back at normal size.
    EXPECT_EQ(Pixel(65, 85), kGreen);
    Press();
    EXPECT_EQ(Painted(), "80 90 40 20");
    EXPECT_EQ(Pixel(100, 100), kBlue);
    Release();

    Lua("button:SetEnabled(false)");
    Step();
    // The mouse is still over the button, yet it shows a darkened blue, not the green of the
    // mouse-over state.
    EXPECT_EQ(Pixel(100, 100), 0xFF0000A5);

    Hover(0, 500);
    Lua("button:SetEnabled(true) button:SetOpacity(0.5) button:SetAngle(math.pi / 2)");
    // A quarter turn swaps the sides of the box around the same centre.
    EXPECT_EQ(Painted(), "90 80 20 40");
    EXPECT_THAT(Pixel(100, 100), Testing::IsAbout(0x7F0000));
}

TEST_F(ButtonEntityTest, TheTitleLiesOnTopLightsUpAndGoesWithTheButton) {
    MakeButton(R"(
        title = button:GetCaption()
        title:SetFont("block.fnt")
        title:SetHighlightColor("0xFFFFFF00")
        button:SetTitle("ab"))");
    EXPECT_EQ(Pixel(100, 100), Platform::kWhite);
    Hover(100, 100);
    EXPECT_EQ(Pixel(100, 100), 0xFFFFFF00);

    Lua("button:SetSpriteDown('Missing') assert(button:GetSpriteDown() == nil)");
    // With one of its three sprites gone the button draws no picture at all, even though it is not
    // pressed. What remains is the 20 by 20 box of the title.
    EXPECT_EQ(Painted(), "90 90 20 20");

    Lua("button:DestroyChildren()");
    EXPECT_EQ(Painted(), "nothing");
    // The text is kept by the button itself, so it survives the caption that displayed it.
    EXPECT_EQ(Eval("button:GetTitle()"), "ab");

    Lua("button:Destroy()");
    Step();
    EXPECT_NE(ErrorOf("title:GetText()"), "");
}

TEST_F(ButtonEntityTest, ItIsHitWhereItsOverSpriteIsOpaque) {
    struct Case {
        const char* change;
        Point mouse;
        bool hit;
    };
    // The Over sprite is opaque at x = 109 and clear from 110 on, while its box reaches 119. A
    // turn, a flip or the button's scale moves that edge, but the mouse-over scale does not. The
    // rectangle counts at (115, 105) only once it is switched on. The last row repeats the point
    // that was hit after the flip: it misses, because the flip changed that button's own copy of
    // the sprite.
    const Case cases[] = {
        {"", {109, 100}, true},
        {"", {110, 100}, false},
        {"button:SetRect(100, 100, 50, 50)", {115, 105}, false},
        {"button:SetRect(100, 100, 50, 50) button:UseRectAndTextureTestpoint(true)", {115, 105}, true},
        {"button:UseRectAndTextureTestpoint(true)", {85, 95}, true},
        {"button:SetMouseOverScale(2)", {75, 100}, false},
        {"button:SetScale(2)", {75, 100}, true},
        {"button:SetScale(0)", {100, 100}, false},
        {"button:SetAngle(math.pi / 2)", {100, 85}, true},
        {"button:SetAngle(math.pi / 2)", {100, 115}, false},
        {"button:GetSpriteOver():SetFlip(true, false, false)", {115, 100}, true},
        {"button:SetOpacity(0)", {100, 100}, false},
        {"button:Hide()", {100, 100}, false},
        {"button:SetSpriteOver('') button:SetRect(100, 100, 50, 50)", {140, 140}, true},
        {"", {115, 100}, false},
    };
    for (const Case& each : cases) {
        MakeButton(each.change);
        Click(each.mouse.x, each.mouse.y);
        EXPECT_EQ(TakeNotes().size(), each.hit ? 1U : 0U) << each.change << " at " << each.mouse.x;
    }
}

TEST_F(ButtonEntityTest, TheKeyOfAHiddenButtonFiresUnlessThatIsSwitchedOff) {
    MakeButton("button:SetKeyEquivalent(27) button:Hide()");
    // Key 27 is Escape. The first tap fires in spite of the hiding, the second does not, which
    // leaves a single note.
    Tap(HGEK_ESCAPE);
    Lua("button:DisableIfHidden(true)");
    Tap(HGEK_ESCAPE);
    EXPECT_THAT(TakeNotes(), ElementsAre("ok"));
}

TEST_F(ButtonEntityTest, ItsCopiesOutliveWhatTheyWereMadeFrom) {
    Lua(R"(
        local picture = CreateAnimationByTextureName("blue.png")
        local first = CButtonEntity(picture, picture, picture, "first", nil)
        CreateButton(first:GetSpriteUp(), first:GetSpriteOver(), first:GetSpriteDown(), "second", nil):SetXY(50, 50)
        picture:SetHotSpot(0, 0)
        first:Destroy())");
    Step();
    Step();
    Lua("collectgarbage()");
    // The 8 by 8 box is still centred on (50, 50), so moving the picture's hot spot afterwards did
    // not reach the copies.
    EXPECT_EQ(Painted(), "46 46 8 8");
    EXPECT_EQ(Pixel(50, 50), kBlue);
}

TEST_F(ButtonEntityTest, OfAnAnimationItCopiesTheFrameOnShow) {
    hgeAnimation frames(QuorFramework::FindSprite("Up")->GetTexture(), 3, 0, 0, 0, 40, 20);
    frames.SetFrame(1);
    const auto* button = new CButtonEntity(&frames, &frames, &frames, "ok", nullptr);
    // The button took frame 1 when it was made; a later change to the original must not show.
    frames.SetFrame(2);
    Step();
    EXPECT_EQ(Pixel(10, 10), kGreen);
    // The hit test uses that frame too: it is opaque up to x = 29, although a frame is 40 wide.
    EXPECT_TRUE(button->TestPoint(29, 10));
    EXPECT_FALSE(button->TestPoint(30, 10));
}

TEST_F(ButtonEntityTest, TheListenerHearsOfADisabledButtonButNotOfAPausedOne) {
    CButtonEntity* button = MakeHeardButton("ok");
    button->SetEnabled(false);
    Click(100, 100);
    Hover(0, 500);
    // The listener gets the whole click, but the action does not run.
    EXPECT_THAT(listener->Take(), ElementsAre("enter ok", "pressed ok", "released ok", "leave ok"));
    EXPECT_THAT(TakeNotes(), IsEmpty());

    button->SetEnabled(true);
    button->SetPressed(true);
    button->Stop();
    Click(100, 100);
    // Nothing of the click reaches the paused button; a single leave is all that is heard.
    EXPECT_THAT(listener->Take(), ElementsAre("leave ok"));
    button->Go();
    // The mouse already rests on the button, and Go reports that at once, before the next frame.
    // The pressed state is gone by then, as the green pixel shows.
    EXPECT_THAT(listener->Take(), ElementsAre("enter ok"));
    Step();
    EXPECT_EQ(Pixel(100, 100), kGreen);
}

TEST_F(ButtonEntityTest, AListenerThatHasBeenDeletedCountsAsNone) {
    MakeHeardButton("ok");
    listener.reset();
    // The button still has the address of the deleted listener and must notice that it is gone;
    // the action fires as usual.
    Click(100, 100);
    EXPECT_THAT(TakeNotes(), ElementsAre("ok"));
}

TEST_F(ButtonEntityTest, AListenerMayMakeAndDestroyControlsWhileTheMouseIsSettled) {
    CButtonEntity* low = MakeHeardButton("low");
    MakeHeardButton("high")->SetZ(2);
    // The reaction runs in the middle of telling the controls about the mouse. It removes one of
    // them and adds a hundred, so a loop over the controls must cope with entries that vanish and
    // storage that may move.
    listener->react = [&](const std::string& what) {
        if (what == "leave low") {
            low->Destroy();
            Lua("for i = 1, 100 do CreateCheckBox() end");
        }
    };
    Click(100, 100);
    EXPECT_THAT(listener->Take(), ElementsAre("leave low", "enter high", "pressed high", "released high"));
    EXPECT_THAT(TakeNotes(), ElementsAre("high"));
}

}  // namespace
}  // namespace Orvane
