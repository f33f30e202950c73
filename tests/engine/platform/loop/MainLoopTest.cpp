/*
 * Runs the main loop pass by pass against a scripted window and checks timing, focus, nested
 * loops, input and changes of window mode. Tests post messages through helpers such as PressKey
 * and SetFocus. Nothing happens until Step or Run makes a pass with the given time, which handles
 * the messages and may then call the frame and render callbacks. Expectations about input sit
 * inside a frame callback, because key presses and events last for one frame only.
 */
#include <gmock/gmock.h>

#include <cctype>
#include <climits>
#include <string>
#include <vector>

#include "engine/platform/loop/FrameSmoother.h"
#include "tests/support/ScriptedWindow.h"
#include "tests/support/TestPlatform.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MainLoopTest : public testing::Test, public Testing::TestPlatform {
protected:
    using TestPlatform::Run;

    MainLoopTest() { Initiate(64, 48); }

    /// Makes the callback leave its name in the record.
    void Record(hgeFuncState state, const std::string& name, bool result = false) {
        // The callback outlives this call, so it holds copies of the name and the result. Setting
        // the same state again replaces the earlier callback.
        hge->System_SetState(state, [=, this] {
            calls.push_back(name);
            return result;
        });
    }

    // Makes one pass with the given function as the frame callback. The check at the end fails the
    // test if no frame ran, since the expectations inside would otherwise be skipped unseen.
    void StepWithFrame(const std::function<void()>& frame) {
        bool ran = false;
        hge->System_SetState(HGE_FRAMEFUNC, [&] {
            frame();
            ran = true;
            return false;
        });
        Step();
        // The callback refers to locals of this function, so it must not stay installed. This also
        // removes a frame callback that the test had set before.
        hge->System_SetState(HGE_FRAMEFUNC, nullptr);
        EXPECT_TRUE(ran);
    }

    // Takes each event in the order it arrives, whatever its type, so a release would show up as a
    // key too.
    std::vector<int> KeysOfNextFrame() {
        std::vector<int> keys;
        StepWithFrame([&] {
            for (hgeInputEvent event; hge->Input_GetEvent(&event);) {
                keys.push_back(event.key);
            }
        });
        return keys;
    }

    void LeaveByWinTab() {
        hge->System_SetState(HGE_WINDOWED, false);
        PressKey(HGEK_LWIN);
        PressKey(HGEK_TAB);
        // The loop uses up the shortcut, so the frame sees neither key.
        EXPECT_THAT(KeysOfNextFrame(), IsEmpty());
        EXPECT_TRUE(Window().windowed);
        ReleaseKey(HGEK_LWIN);
        // Releasing the key and losing focus take effect only in the Step that follows.
        SetFocus(false);
        Step();
    }

    hgeRef hge;
    std::vector<std::string> calls;
};

TEST_F(MainLoopTest, DrawsThroughTheWindow) {
    Draw([&] { hge->Gfx_Clear(0xFF102030); });
    // The last pixel of the 64 by 48 screen, so the clear has reached the far corner.
    EXPECT_EQ(Pixel(63, 47), 0xFF102030);
}

TEST_F(MainLoopTest, APauseCountsAsOneShortStep) {
    Step(0.2f);
    EXPECT_FLOAT_EQ(hge->Timer_GetDelta(), 0.2f);
    // A step of up to 0.2 seconds counts in full. A longer one counts as 0.01, or as one frame of
    // the rate limit: 1000 / 30 gives 33 whole milliseconds.
    Step(0.201f);
    EXPECT_FLOAT_EQ(hge->Timer_GetDelta(), 0.01f);
    hge->System_SetState(HGE_FPS, 30);
    Step(5);
    EXPECT_FLOAT_EQ(hge->Timer_GetDelta(), 0.033f);
    // The clock adds up the shortened steps: 0.2 + 0.01 + 0.033.
    EXPECT_FLOAT_EQ(hge->Timer_GetTime(), 0.243f);
}

TEST_F(MainLoopTest, ARateLimitHoldsFramesBack) {
    hge->System_SetState(HGE_FPS, 50);
    // Three seconds in passes of a millisecond. At 50 frames a second, about twenty passes go by
    // for each frame.
    Run(3, 0.001f);
    EXPECT_FLOAT_EQ(hge->Timer_GetDelta(), 0.02f);
    EXPECT_NEAR(hge->Timer_GetFPS(), 50, 1);
}

TEST_F(MainLoopTest, SmoothingHoldsFramesBackUntilItIsSwitchedOff) {
    hge->System_SetState(HGE_FRAMESMOOTHING, true);
    // The nested pass runs no frame, but makes the outer one last.
    StepWithFrame([&] {
        hge->System_SetState(HGE_FRAMEFUNC, nullptr);
        hge->System_SetState(HGE_FPS, 1);
        Step(0.9f);
        // Lifts the rate limit again, so that only smoothing can hold back the frames below.
        hge->System_SetState(HGE_FPS, 0);
    });
    Record(HGE_FRAMEFUNC, "frame");
    // The first pass after the long frame still runs its frame. The delay is felt in the next
    // pass, where the count stays at 1.
    Step(0.001f);
    ASSERT_EQ(calls.size(), 1);
    Step(0.001f);
    EXPECT_EQ(calls.size(), 1);
    hge->System_SetState(HGE_FRAMESMOOTHING, false);
    Step(0.001f);
    EXPECT_EQ(calls.size(), 2);
}

// One smoother takes the first five calls, and each result depends on the frames before it, so
// their order is part of the test. The last line uses a fresh smoother. 410 gives 20 and 30010
// gives 1500, each a twentieth rounded down.
TEST(FrameSmootherTest, WeighsEachFrameByHowItDiffersFromTheAverage) {
    Platform::FrameSmoother smoother;
    EXPECT_EQ(smoother.ExtraDelay(0, 0), 0);
    EXPECT_EQ(smoother.ExtraDelay(410, 0), 20);
    EXPECT_EQ(smoother.ExtraDelay(420, 10), 190);
    EXPECT_EQ(smoother.ExtraDelay(140, 0), 200);
    EXPECT_EQ(smoother.ExtraDelay(0, 500), 0);
    EXPECT_EQ(Platform::FrameSmoother().ExtraDelay(30010, 0), 1500);
}

TEST_F(MainLoopTest, AnInactiveWindowWaitsUnlessToldNotTo) {
    Record(HGE_FRAMEFUNC, "frame");
    Record(HGE_RENDERFUNC, "render");
    Record(HGE_FOCUSLOSTFUNC, "lost");
    Record(HGE_FOCUSGAINFUNC, "gained");
    SetFocus(false);
    Step();
    // Without focus the loop waits for a message and runs no frame.
    EXPECT_EQ(Window().waits, 1);
    // A paint message redraws the inactive window, but the game doesn't move on: "render" comes
    // without "frame".
    Window().Post(Platform::WindowMessage::Kind::Paint);
    Step();
    EXPECT_THAT(calls, ElementsAre("lost", "render"));

    calls.clear();
    hge->System_SetState(HGE_DONTSUSPEND, true);
    Step();
    SetFocus(true);
    Step();
    // The first pair is the pass without focus. In the next pass the focus callback comes before
    // the frame, so the frame already knows of it.
    EXPECT_THAT(calls, ElementsAre("frame", "render", "gained", "frame", "render"));
}

TEST_F(MainLoopTest, TheCursorHidesOnlyInTheActiveWindow) {
    hge->System_SetCursor(hgeSystemCursor::Glass);
    // The chosen cursor is remembered but hidden while the window is active, as hiding is on from
    // the start.
    EXPECT_EQ(Window().cursor, hgeSystemCursor::None);
    SetFocus(false);
    Step();
    EXPECT_EQ(Window().cursor, hgeSystemCursor::Glass);
    SetFocus(true);
    Step();
    hge->System_SetState(HGE_HIDEMOUSE, false);
    // Switching hiding off takes effect at once, without another pass.
    EXPECT_EQ(Window().cursor, hgeSystemCursor::Glass);
}

TEST_F(MainLoopTest, ANestedLoopReturnsToAnActiveOuterOne) {
    hge->System_SetState(HGE_FRAMEFUNC, [&] {
        // Replaces the callback that is running at this moment. The inner loop then calls "inner",
        // whose true ends that loop alone, and the outer one goes on with "outer" in its next
        // pass.
        Record(HGE_FRAMEFUNC, "inner", true);
        EXPECT_TRUE(hge->System_Start());
        EXPECT_TRUE(hge->System_IsActive());
        Record(HGE_FRAMEFUNC, "outer", true);
        return false;
    });
    EXPECT_TRUE(hge->System_Start());
    EXPECT_THAT(calls, ElementsAre("inner", "outer"));
    EXPECT_FALSE(hge->System_IsActive());
}

TEST_F(MainLoopTest, AQuitInANestedLoopEndsTheOuterOneToo) {
    hge->System_SetState(HGE_FRAMEFUNC, [&] {
        Record(HGE_FRAMEFUNC, "frame", true);
        // The nested loop meets the close message before it runs a frame. The callback returns
        // false, yet the outer loop ends as well, so calls stays empty.
        RequestClose();
        hge->System_Start();
        return false;
    });
    hge->System_Start();
    EXPECT_THAT(calls, IsEmpty());
    // The quit isn't remembered: a new loop runs its frame as usual.
    hge->System_Start();
    EXPECT_THAT(calls, ElementsAre("frame"));
}

TEST_F(MainLoopTest, TheExitCallbackDecidesOnClosingAndOnAltF4) {
    for (const bool allowed : {false, true}) {
        Record(HGE_EXITFUNC, "exit", allowed);
        RequestClose();
        Step();
        EXPECT_EQ(LoopEnded(), allowed);
        PressKey(HGEK_F4, 0, HGEINP_ALT);
        Step();
        EXPECT_EQ(LoopEnded(), allowed);
    }
    // Two ways to close for each of the two answers. Both ask the callback each time.
    EXPECT_EQ(calls.size(), 4);
}

TEST_F(MainLoopTest, AClickShorterThanAFrameHoldsForThatFrameAlone) {
    MoveMouse(5, 6);
    PressKey(HGEK_LBUTTON);
    ReleaseKey(HGEK_LBUTTON);
    TurnWheel(2);
    TurnWheel(1);
    StepWithFrame([&] {
        // Both edges are kept for the frame although the button is up again by then, so a quick
        // click isn't lost.
        EXPECT_TRUE(hge->Input_KeyDown(HGEK_LBUTTON) && hge->Input_KeyUp(HGEK_LBUTTON));
        EXPECT_FALSE(hge->Input_GetKeyState(HGEK_LBUTTON));
        // Key codes outside the table read as not pressed, with no access out of bounds.
        EXPECT_FALSE(hge->Input_KeyDown(-1) || hge->Input_KeyUp(256) || hge->Input_GetKeyState(INT_MAX));
        EXPECT_EQ(hge->Input_GetKey(), HGEK_LBUTTON);
        // Wheel turns within one frame add up: 2 + 1.
        EXPECT_EQ(hge->Input_GetMouseWheel(), 3);
    });
    StepWithFrame([&] {
        hgeInputEvent event;
        EXPECT_FALSE(hge->Input_KeyDown(HGEK_LBUTTON) || hge->Input_GetKey() || hge->Input_GetEvent(&event));
        // The position lasts from frame to frame, unlike the click and the wheel.
        hge->Input_GetMousePos(&event.x, &event.y);
        EXPECT_EQ(std::pair(event.x, event.y), std::pair(5.0f, 6.0f));
    });
}

TEST_F(MainLoopTest, TheKeyboardTakenFromAFrameReadsAsNoneUntilItEndsAndTheMouseReadsOn) {
    PressKey('S', 's');
    // Puts S down in an earlier frame, so that below it is held without an event of its own.
    Step();
    MoveMouse(5, 6);
    PressKey(HGEK_LBUTTON);
    PressKey('A', 'a');
    StepWithFrame([&] {
        std::vector<int> taken;
        // Gives only this frame's keyboard events, so S isn't among them. Its held state is hidden
        // all the same, while the mouse events stay in the queue.
        for (const hgeInputEvent& event : hge->Input_TakeKeyboard()) {
            taken.push_back(event.key);
        }
        EXPECT_THAT(taken, ElementsAre('A'));
        EXPECT_FALSE(hge->Input_KeyDown('A') || hge->Input_GetKeyState('A') || hge->Input_GetKeyState('S'));
        EXPECT_EQ(hge->Input_GetChar(), 0);
        EXPECT_TRUE(hge->Input_KeyDown(HGEK_LBUTTON) && hge->Input_GetKeyState(HGEK_LBUTTON));
        EXPECT_EQ(hge->Input_GetKey(), HGEK_LBUTTON) << "a click still skips what any key skips";
        std::vector<hgeInputType> left;
        for (hgeInputEvent event; hge->Input_GetEvent(&event);) {
            left.push_back(event.type);
        }
        EXPECT_THAT(left, ElementsAre(INPUT_MOUSEMOVE, INPUT_MBUTTONDOWN));
    });
    ReleaseKey('A');
    StepWithFrame([&] {
        // The hiding ended with the frame. S was held throughout and reads as down again, and the
        // release of A arrives as usual.
        EXPECT_TRUE(hge->Input_KeyUp('A') && hge->Input_GetKeyState('S'));
        EXPECT_FALSE(hge->Input_GetKeyState('A'));
    });
}

TEST_F(MainLoopTest, AutoRepeatTypesButIsNoNewPress) {
    // The second argument marks the message as a repeat of a key already held. It gives an event
    // and a character, but no key-down edge.
    Window().Post({.type = INPUT_KEYDOWN, .key = 'A', .chr = 'a'}, true);
    StepWithFrame([&] {
        hgeInputEvent event;
        EXPECT_TRUE(hge->Input_GetEvent(&event));
        EXPECT_EQ(hge->Input_GetChar(), 'a');
        EXPECT_FALSE(hge->Input_KeyDown('A'));
    });
}

// A frame can read only one character, so each new letter waits for its own frame. Its release
// comes with it, and therefore both edges are true there.
TEST_F(MainLoopTest, LettersTypedWithinOneFrameComeOneAFrameInTheirOrder) {
    for (const char letter : std::string("Wren")) {
        Window().Post({.type = INPUT_KEYDOWN, .key = std::toupper(letter), .chr = letter}, false);
        Window().Post({.type = INPUT_KEYUP, .key = std::toupper(letter)}, false);
    }
    std::string typed;
    // One frame more than there are letters, to show that the last isn't typed twice.
    for (int frame = 0; frame < 5; ++frame) {
        StepWithFrame([&] {
            if (const int character = hge->Input_GetChar()) {
                typed += static_cast<char>(character);
                EXPECT_TRUE(hge->Input_KeyDown(std::toupper(character)) && hge->Input_KeyUp(std::toupper(character)));
            }
        });
    }
    EXPECT_EQ(typed, "Wren");
}

TEST_F(MainLoopTest, AHeldKeyStopsTypingWhenItIsReleased) {
    constexpr int kRepeats = 10;
    PressKey('A', 'a');
    Step();
    // Repeats of the same key don't wait a frame each. If they did, the ten here would go on
    // typing for ten frames after the release.
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        Window().Post({.type = INPUT_KEYDOWN, .key = 'A', .chr = 'a'}, true);
    }
    ReleaseKey('A');
    // A new letter waits behind the frame's character, and the repeats of its own key come with it.
    PressKey('B', 'b');
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        Window().Post({.type = INPUT_KEYDOWN, .key = 'B', .chr = 'b'}, true);
    }
    ReleaseKey('B');

    // Each frame as what it typed, and the keys that it reads as held.
    std::vector<std::string> frames;
    for (int frame = 0; frame < 3; ++frame) {
        StepWithFrame([&] {
            std::string seen;
            for (hgeInputEvent event; hge->Input_GetEvent(&event);) {
                if (event.type == INPUT_KEYDOWN) {
                    seen += static_cast<char>(event.chr);
                }
            }
            for (const int key : {'A', 'B'}) {
                if (hge->Input_GetKeyState(key)) {
                    seen += " held " + std::string(1, static_cast<char>(key));
                }
            }
            frames.push_back(seen);
        });
    }
    // The first 'a' went into the Step above, so ten are left. B has its press and ten repeats,
    // which makes eleven. Both keys are released in the frame that types them, so neither ever
    // reads as held.
    EXPECT_THAT(frames, ElementsAre(std::string(kRepeats, 'a'), std::string(kRepeats + 1, 'b'), ""));
}

TEST_F(MainLoopTest, ALoopThatEndsLeavesTheWaitingLettersForTheNextFrame) {
    for (const int key : {'A', 'B'}) {
        PressKey(key, std::tolower(key));
        ReleaseKey(key);
    }
    std::string typed;
    hge->System_SetState(HGE_FRAMEFUNC, [&] {
        typed += static_cast<char>(hge->Input_GetChar());
        // Ends the loop after one frame, while B still waits. The next pass must deliver it,
        // although a different loop runs it.
        return true;
    });
    hge->System_Start();
    StepWithFrame([&] { typed += static_cast<char>(hge->Input_GetChar()); });
    EXPECT_EQ(typed, "ab");
}

TEST_F(MainLoopTest, AltEnterSwitchesTheModeUnlessVetoed) {
    Record(HGE_GFXRESTOREFUNC, "restored");
    Record(HGE_WINDOWMODECHANGEDFUNC, "changed");
    for (const bool allowed : {false, true}) {
        Record(HGE_WINDOWMODEQUERYFUNC, "asked", allowed);
        PressKey(HGEK_ENTER, HGEK_ENTER, HGEINP_ALT);
        // The shortcut never reaches the game, even when the switch is refused.
        EXPECT_THAT(KeysOfNextFrame(), IsEmpty());
        EXPECT_EQ(Window().windowed, !allowed);
    }
    // The first "asked" is the refusal, with nothing after it. On consent the graphics are
    // restored before the change is announced.
    EXPECT_THAT(calls, ElementsAre("asked", "asked", "restored", "changed"));
}

TEST_F(MainLoopTest, WinTabInAWindowIsAPlainTab) {
    PressKey(HGEK_RWIN);
    PressKey(HGEK_TAB);
    // With no full screen to leave, Tab goes through to the game. The Windows key gives no event.
    EXPECT_THAT(KeysOfNextFrame(), ElementsAre(HGEK_TAB));
    EXPECT_TRUE(Window().windowed);
}

TEST_F(MainLoopTest, FullScreenReturnsASecondAfterThePlayerDoes) {
    LeaveByWinTab();
    EXPECT_FALSE(Window().minimized);
    SetFocus(true);
    // Checks on both sides of the second: still a window after 0.9, full screen after 1.1. The
    // long run afterwards shows that the mode doesn't flip back.
    Run(0.9f);
    EXPECT_TRUE(Window().windowed);
    Run(0.2f);
    EXPECT_FALSE(Window().windowed);
    Run(2);
    EXPECT_FALSE(Window().windowed);
}

TEST_F(MainLoopTest, LeavingAgainBeforeTheReturnMinimises) {
    // An inactive window would otherwise wait, and the passes below would not run on without
    // focus.
    hge->System_SetState(HGE_DONTSUSPEND, true);
    LeaveByWinTab();
    SetFocus(true);
    SetFocus(false);
    // Well past the second after which full screen would have returned, so the pending return was
    // dropped.
    Run(2);
    EXPECT_TRUE(Window().minimized);
    EXPECT_TRUE(Window().windowed);
}

}  // namespace
