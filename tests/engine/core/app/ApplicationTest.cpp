/*
 * Tests the application object through its start and end, its mouse events, nested loops, window
 * modes, cursor, time scale and drawing, and an element's world transform. Some tests hand their
 * steps to RunLoop, which runs the application's real loop; others step single frames and read
 * back pixels or the state of the scripted window. Elements and callbacks write what reaches them
 * into a shared list of events, so the order of the calls is compared as well as their content.
 * Settings in app.ini have to be written before Start, which reads them.
 */
#include "engine/core/app/Application.h"

#include "engine/core/app/Drawing.h"
#include "engine/core/resources/Localization.h"
#include "engine/platform/Numbers.h"
#include "tests/support/ScriptedWindow.h"
#include "tests/support/TestEngine.h"

namespace Orvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Events = std::vector<std::string>;

// A square of 100 by 100 at the top of the window that logs the mouse events it gets. It keeps a
// reference to the list, which must outlive it.
class Square : public CElement {
public:
    Square(const std::string& name, float left, Events& events) : m_area{left, 0, 100, 100}, m_events(events) {
        SetName(name);
    }

    bool ContainsPoint(float x, float y) const override { return Overlaps(m_area, {x, y, 1, 1}); }
    bool MouseEntered(const CInputEvent& /*event*/) override { return Note("entered"); }
    bool MouseExited(const CInputEvent& /*event*/) override { return Note("exited"); }
    bool LeftMouseDown(const CInputEvent& /*event*/) override { return Note("down"); }

private:
    bool Note(const std::string& what) {
        m_events.push_back(GetName() + " " + what);
        // False leaves the event unhandled, so a press goes on to the next responder.
        return false;
    }

    Rect m_area;
    Events& m_events;
};

struct ApplicationTest : Testing::TestEngine {
    /// Runs the application's own loop for one frame of each step.
    void RunLoop(std::vector<std::function<void()>> steps) {
        size_t next = 0;
        // Runs one step a pass and asks to quit on the pass after the last, so four steps take
        // five passes. The captured locals stay alive because Run returns before this function
        // does.
        onPass = [&] { next < steps.size() ? steps[next++]() : App().RequestQuit(); };
        App().Run();
    }

    Events events;
};

TEST_F(ApplicationTest, StartsAndEndsInItsOrder) {
    Write("app.ini", "[SYSTEM]\nSysCursor=1\n");
    Write("main.res", "");
    Start();
    EXPECT_FALSE(App().GetHGE().System_GetState(HGE_HIDEMOUSE));
    // Leaves an entity for the shutdown to deal with; the managers' last lines must still end in
    // 0.
    Lua("CreateAutoRegisterEntity()");
    Quit();

    // The end does not simply mirror the start: the audio manager is made before the resource
    // manager and also destroyed before it.
    EXPECT_THAT(
        LogRows("Info"),
        ElementsAre(HasSubstr("Production name: "), "HGE is created.", "AudioManager is created.",
                    "Audio device is created.", "ResourceManager is created. Resource file: main.res",
                    "Init resource group is loaded.", "EntityManager is created.", "EntityManager is destroyed: 0",
                    "AudioManager is destroyed: 0", "ResourceManager is destroyed.", "HGE is destroyed."));
    EXPECT_THAT(Read(UserFolder() / "app.log"), testing::EndsWith("The End.\n----HINT: HGE is destroyed.\n"));

    // Changes the program's file after the first start; the player's copy still has SysCursor=1,
    // so the mouse stays visible.
    Write("app.ini", "[SYSTEM]\nSysCursor=0\n");
    Start();
    EXPECT_FALSE(App().GetHGE().System_GetState(HGE_HIDEMOUSE)) << "the player's own copy holds";
}

TEST_F(ApplicationTest, MouseEventsGoToTheTopmostElementAndUpItsChain) {
    Start();
    auto* top = new Square("top", 50, events);
    auto* bottom = new Square("bottom", 0, events);
    auto* child = new Square("child", 500, events);
    App().AddChild(top);
    App().AddChild(bottom);
    bottom->AddChild(child);
    // `top` covers x from 50 to 150 and `bottom` from 0 to 100, so both contain x 60. The higher z
    // decides there, although `bottom` was added later.
    top->SetZ(1);
    child->SetNextResponder(bottom);

    RunLoop({[&] { MoveMouse(10, 10); }, [&] { MoveMouse(60, 10); }, [&] { MoveMouse(510, 10); },
             [&] { PressKey(HGEK_LBUTTON); }, [&] { PressKey(HGEK_MBUTTON); }});

    // A press goes up the chain, from child to bottom, but entering does not: no "bottom entered"
    // follows "child entered". The middle button leaves no trace.
    EXPECT_THAT(events, ElementsAre("bottom entered", "bottom exited", "top entered", "top exited", "child entered",
                                    "child down", "bottom down"));
    EXPECT_EQ(CRunLoop::GetRunningCount(), 0U);
}

TEST_F(ApplicationTest, ADragTakesTheMouseUntilTheButtonGoesUp) {
    struct Callback : CInvocationArg<Point> {
        Callback(const char* text, Events& log) : label(text), events(log) {}
        void Invoke(Point point) override { events.push_back(label + std::to_string(static_cast<int>(point.x))); }
        std::string label;
        Events& events;
    };
    Start();
    App().AddChild(new Square("square", 0, events));

    RunLoop({[&] { MoveMouse(200, 10); }, [&] { PressKey(HGEK_LBUTTON); },
             [&] { App().BeginDrag(new Callback("move ", events), new Callback("end ", events)); },
             [&] { MoveMouse(20, 10); }, [&] { ReleaseKey(HGEK_LBUTTON); }, [&] { MoveMouse(30, 10); }});

    // The drag reports 200 without a further move of the mouse. At 20 the mouse is over the
    // square, which hears nothing until the button is up and the mouse moves again.
    EXPECT_THAT(events, ElementsAre("move 200", "move 20", "end 20", "square entered"));
}

TEST_F(ApplicationTest, ALoopStartedInAnUpdateIsServedUntilItStops) {
    struct Delegate : CRunLoopDelegate {
        void Update(CRunLoop& loop, float /*dt*/) override {
            events->push_back(name + " update");
            if (inner) {
                // Clears the pointer before the inner loop runs, so the next update stops the
                // outer loop instead of starting the inner one again.
                std::exchange(inner, nullptr)->Run();
            } else {
                loop.Stop();
            }
        }
        void RunLoopDidStop(CRunLoop& /*loop*/) override { events->push_back(name + " stopped"); }
        std::string name;
        Events* events = nullptr;
        CRunLoop* inner = nullptr;
    } outerDelegate, innerDelegate;
    Start();
    CRunLoop outer, inner;
    outerDelegate.name = "outer";
    innerDelegate.name = "inner";
    outerDelegate.events = innerDelegate.events = &events;
    outerDelegate.inner = &inner;
    outer.SetDelegate(&outerDelegate);
    inner.SetDelegate(&innerDelegate);

    // The inner Run returns within the outer loop's first update, so a second outer update is
    // needed to stop it.
    outer.Run();

    EXPECT_THAT(events, ElementsAre("outer update", "inner update", "inner stopped", "outer update", "outer stopped"));
}

TEST_F(ApplicationTest, AWindowAsLargeAsTheDesktopIsRefused) {
    Write("app.ini", "[SYSTEM]\nWindowed=1\n");
    CLocalization::Instance().LoadStringTable("none.txt");
    // The message is written during Start, so the capture has to begin before it.
    testing::internal::CaptureStderr();
    Start();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("automatically switched to full screen"));

    testing::internal::CaptureStderr();
    // A repeated request for a window is refused without a second message, and the game stays in
    // full screen.
    App().SetFullScreen(false, true);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), IsEmpty());

    testing::internal::CaptureStderr();
    EXPECT_FALSE(App().CanToggleWindowMode());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("cannot be switched to windowed mode"));
    EXPECT_TRUE(App().IsFullScreen());
}

TEST_F(ApplicationTest, TheCursorIsDrawnAsItsModeSays) {
    Start();
    // The last case takes the focus away, and its frame still has to be drawn.
    App().SetDontSuspend(true);
    const auto cursor = std::make_shared<CCursor>();
    cursor->animation = std::make_shared<hgeAnimation>(0, 1, 0, 0, 0, 10, 10);
    App().SetCursor(cursor);
    MoveMouse(100, 100);
    // Tells whether the cursor is drawn at the mouse, whether it is drawn beside the arrow, and
    // whether the system's cursor is hidden. With the mouse at (100, 100), the 10 by 10 square
    // covers (105, 105) but not (123, 118), which is reached when it is drawn to the side.
    const auto look = [&](ECursorDisplayMode mode) {
        App().SetCursorMode(mode);
        Step();
        return std::tuple(Pixel(105, 105) == Platform::kWhite, Pixel(123, 118) == Platform::kWhite,
                          App().GetHGE().System_GetState(HGE_HIDEMOUSE));
    };

    EXPECT_EQ(look(ECursorDisplayMode::Hidden), std::tuple(false, false, true));
    EXPECT_EQ(look(ECursorDisplayMode::Software), std::tuple(true, false, true));
    EXPECT_EQ(look(ECursorDisplayMode::BesideArrow), std::tuple(false, true, false));
    cursor->showBesideArrow = false;
    EXPECT_EQ(look(ECursorDisplayMode::BesideArrow), std::tuple(false, false, false));
    SetFocus(false);
    EXPECT_EQ(look(ECursorDisplayMode::Software), std::tuple(false, false, true));
}

TEST_F(ApplicationTest, TheCursorHidesOutsideTheWindowAndComesBackInItsMode) {
    Start();
    const auto cursor = std::make_shared<CCursor>();
    cursor->systemCursor = hgeSystemCursor::Hand;
    App().SetCursor(cursor);
    App().SetCursorMode(ECursorDisplayMode::SystemCursor);
    const auto shown = [&] {
        Step();
        return std::tuple(App().GetCursorMode(), Window().cursor, App().GetHGE().System_GetState(HGE_HIDEMOUSE));
    };
    EXPECT_EQ(shown(), std::tuple(ECursorDisplayMode::SystemCursor, hgeSystemCursor::Hand, false));

    Window().mouseOver = false;
    EXPECT_EQ(shown(), std::tuple(ECursorDisplayMode::Hidden, hgeSystemCursor::None, true));
    // The second frame outside shows that Hidden does not replace the remembered mode, which has
    // to come back with the mouse.
    EXPECT_EQ(shown(), std::tuple(ECursorDisplayMode::Hidden, hgeSystemCursor::None, true));
    Window().mouseOver = true;
    EXPECT_EQ(shown(), std::tuple(ECursorDisplayMode::SystemCursor, hgeSystemCursor::Hand, false));

    // Without a shape of its own, the cursor falls back to the system's arrow.
    cursor->systemCursor = hgeSystemCursor::None;
    App().SetCursor(std::make_shared<CCursor>(*cursor));
    EXPECT_EQ(shown(), std::tuple(ECursorDisplayMode::SystemCursor, hgeSystemCursor::Arrow, false));
}

TEST_F(ApplicationTest, TheTimeScaleReachesWhatTheFrameUpdates) {
    struct Clocked : CElement {
        void Update(float dt) override { steps.push_back(dt); }
        std::vector<float> steps;
    };
    Start();
    auto* element = new Clocked;
    App().AddChild(element);

    // A scale set in a step already holds for that frame's update: the second update gets 0, and
    // the third twice as much time as the fourth.
    RunLoop({[] {}, [&] { App().SetTimeScale(0); }, [&] { App().SetTimeScale(2); }, [&] { App().SetTimeScale(1); }});

    ASSERT_GE(element->steps.size(), 4U);
    EXPECT_GT(element->steps[0], 0);
    EXPECT_EQ(element->steps[1], 0);
    EXPECT_FLOAT_EQ(element->steps[2], 2 * element->steps[3]);
}

TEST_F(ApplicationTest, OutlinesAreDrawnWhereTheyAreAsked) {
    constexpr Platform::Color kRed = 0xFFFF0000;
    Start();
    // A line may fall on the pixel before the one asked for, so the left and upper neighbours
    // count too.
    const auto isRedNear = [&](int x, int y) {
        return Pixel(x, y) == kRed || Pixel(x - 1, y) == kRed || Pixel(x, y - 1) == kRed;
    };

    Draw([&] {
        DrawRectOutline(kRed, {10, 10, 20, 20});
        // The scale comes before the shift: x 20 becomes 20 * 2 + 100 = 140, where red is
        // expected, and not (20 + 100) * 2 = 240.
        DrawRectTransformed(kRed, {20, 20, 0, 0}, CTransform2D().Scale(2, 1).Translate(100, 10));
        // The arms are diagonal, so (205, 25) is red and (206, 20) is not.
        DrawCross(kRed, 200, 20);
        // Red at 312 but not at 315 fits a box 20 wide around x 300 with its 3 pixels of frame
        // outside, from 310 to 313.
        App().DrawRectFrame(300, 20, 20, 20, 3, kRed);
    });

    EXPECT_TRUE(isRedNear(30, 20) && isRedNear(140, 20) && isRedNear(205, 25) && isRedNear(312, 20));
    EXPECT_FALSE(isRedNear(20, 20) || isRedNear(120, 20) || isRedNear(206, 20) || isRedNear(315, 20));
}

TEST(ElementTest, TheWorldTransformFollowsTheParentAndItsMirroring) {
    const CPointer<CElement> parent = new CElement;
    const CPointer<CElement> child = new CElement;
    parent->AddChild(child);
    parent->SetPosition(100, 0);
    child->SetPivot(1, 0);
    child->SetAngle(Platform::kPi / 2);
    const auto tip = [&](int frame) {
        parent->Render(frame);
        // The point lies 10 beyond the pivot; a quarter turn makes that (0, 10), and the parent's
        // position adds 100 to x.
        const Point point = child->GetWorldTransform().Apply({11, 0});
        return std::pair(std::lround(point.x), std::lround(point.y));
    };

    EXPECT_EQ(tip(1), std::pair(100L, 10L));
    parent->SetScale(-1, 1);
    // The same frame number keeps the transform already worked out, so the mirroring shows in
    // frame 2. There the child's turn is reversed: mirroring x alone would have left y at 10.
    EXPECT_EQ(tip(1), std::pair(100L, 10L)) << "once a frame";
    EXPECT_EQ(tip(2), std::pair(100L, -10L));
}

}  // namespace
}  // namespace Orvane
