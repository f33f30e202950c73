/*
 * Runs the engine in a real window on a virtual desktop and checks mouse, keys, drawing and
 * placement through changes between window and full screen. Open prepares the desktop and starts
 * the engine; the tests then move the pointer or press keys from outside with xdotool. RunUntil
 * keeps frames going while it waits, and TakeEvents collects clicks and keys on each of them. The
 * mode tests run with and without a window manager.
 */
#include <epoxy/gl.h>
#include <gmock/gmock.h>

#include <chrono>

#include "engine/platform/HGE.h"
#include "engine/platform/window/Viewport.h"
#include "tests/support/VirtualDesktop.h"

namespace {

using Platform::Pixel;
using Testing::WindowManager;

constexpr const char* kTitle = "Window under test";
constexpr Platform::Color kBackground = 0xFF336699;

/// The engine on its real window and clock.
class SdlWindowTest : public testing::Test, public Testing::Sandbox {
protected:
    void Open(int desktopWidth, int desktopHeight, WindowManager manager, bool windowed) {
        desktop.emplace(*this, desktopWidth, desktopHeight, manager);
        hge->System_SetState(HGE_TITLE, kTitle);
        hge->System_SetState(HGE_ICON, 101);
        hge->System_SetState(HGE_SCREENWIDTH, 1024);
        hge->System_SetState(HGE_SCREENHEIGHT, 768);
        hge->System_SetState(HGE_WINDOWED, windowed);
        hge->System_SetState(HGE_DONTSUSPEND, true);
        hge->System_SetState(HGE_HIDEMOUSE, false);
        hge->System_SetCursor(hgeSystemCursor::Glass);
        hge->System_SetState(HGE_FRAMEFUNC, [this] { return TakeEvents(); });
        // A failed assertion leaves only this function, so callers wrap Open in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(hge->System_Initiate()) << hge->System_GetErrorMessage();
    }

    bool RunUntil(const std::function<bool()>& condition) {
        // TakeEvents returns true, which ends HGE's loop after one frame, so each check of the
        // condition comes after a fresh frame.
        return Testing::WaitUntil([&] { return hge->System_Start() && condition(); });
    }

    bool RunUntilSizeIs(int width, int height) {
        return RunUntil([&] {
            // The size is asked of the desktop, not the engine, so it is the one the window really
            // got.
            const Platform::ScreenSize size = desktop->WindowSize(kTitle);
            return size.width == width && size.height == height;
        });
    }

    /// The window may still be on its way, so the mouse is aimed until it is there.
    void ExpectClickLandsOn(Pixel expected, const std::function<void()>& aim) {
        ASSERT_TRUE(RunUntil([&] {
            float x = 0, y = 0;
            hge->Input_GetMousePos(&x, &y);
            aim();
            return x == expected.x && y == expected.y;
        }));
        // Clicks from earlier steps are dropped, so that the list must hold exactly the one made
        // here.
        clicks.clear();
        desktop->Xdotool({"click", "1"});
        ASSERT_TRUE(RunUntil([&] { return !clicks.empty(); }));
        EXPECT_THAT(clicks, testing::ElementsAre(expected));
        EXPECT_TRUE(hge->Input_IsMouseOver());
    }

    /// The game's mouse may be a frame behind the desktop, but must then stay where the pointer is.
    bool SeesMouseSettleOn(Pixel expected) {
        const auto isThere = [&] {
            float x = 0, y = 0;
            hge->Input_GetMousePos(&x, &y);
            return x == expected.x && y == expected.y;
        };
        constexpr int kFramesToStay = 50;
        int frames = 0;
        return RunUntil([&] { return isThere() && ++frames == kFramesToStay; }) && isThere();
    }

    Platform::Color DrawAndReadWindow(int x, int y) {
        Platform::Color color = 0;
        hge->Gfx_BeginScene();
        hge->Gfx_Clear(kBackground);
        // Read before the scene ends, in OpenGL's window coordinates, where y counts from the
        // bottom. The format packs a pixel as alpha, red, green, blue, like Platform::Color.
        glReadPixels(x, y, 1, 1, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &color);
        hge->Gfx_EndScene();
        // The alpha read back is of no interest, so it is set to opaque for comparing.
        return color | Platform::kBlack;
    }

    // Declared before the engine reference, so it is destroyed after it.
    std::optional<Testing::VirtualDesktop> desktop;
    hgeRef hge;
    std::vector<Pixel> clicks;
    std::vector<std::array<int, 3>> keys;  ///< Code, character and flags.

private:
    bool TakeEvents() {
        for (hgeInputEvent event; hge->Input_GetEvent(&event);) {
            if (event.type == INPUT_MBUTTONDOWN) {
                clicks.push_back({static_cast<int>(event.x), static_cast<int>(event.y)});
            } else if (event.type == INPUT_KEYDOWN) {
                keys.push_back({event.key, event.chr, event.flags});
            }
        }
        // True asks HGE to leave its loop, which hands control back to RunUntil.
        return true;
    }
};

class WindowModeTest : public SdlWindowTest, public testing::WithParamInterface<WindowManager> {};

TEST_P(WindowModeTest, ClicksLandOnTheRightPixelInBothModes) {
    ASSERT_NO_FATAL_FAILURE(Open(1920, 1080, GetParam(), true));
    ExpectClickLandsOn({100, 200}, [&] { desktop->MoveMouseInWindow(kTitle, 100, 200); });

    desktop->Xdotool({"key", "alt+Return"});
    ASSERT_TRUE(RunUntilSizeIs(1920, 1080));
    EXPECT_FALSE(hge->System_GetState(HGE_WINDOWED));
    // The picture is scaled by 1080 / 768 = 1.40625 to 1440 wide, with bars of 240 at the sides.
    // So (600, 810) becomes (360 / 1.40625, 810 / 1.40625) = (256, 576).
    ExpectClickLandsOn({256, 576}, [&] { desktop->MoveMouse(600, 810); });
    // The pointer is in the right bar, and the game sees it held at its last column.
    ExpectClickLandsOn({1023, 0}, [&] { desktop->MoveMouse(1900, 0); });
    // Column 1679 is the last of the picture; 239 and 1680 are the nearest columns of the two bars
    // and stay black.
    EXPECT_TRUE(RunUntil([&] { return DrawAndReadWindow(1679, 1079) == kBackground; }));
    EXPECT_EQ(DrawAndReadWindow(239, 500), Platform::kBlack);
    EXPECT_EQ(DrawAndReadWindow(1680, 500), Platform::kBlack);

    hge->System_SetState(HGE_WINDOWED, true);
    ASSERT_TRUE(RunUntilSizeIs(1024, 768));
    ExpectClickLandsOn({1000, 700}, [&] { desktop->MoveMouseInWindow(kTitle, 1000, 700); });
}

TEST_P(WindowModeTest, FullScreenOnADesktopOfTheGamesSizeIsNotScaled) {
    ASSERT_NO_FATAL_FAILURE(Open(1024, 768, GetParam(), false));
    ExpectClickLandsOn({1023, 767}, [&] { desktop->MoveMouse(1023, 767); });
    ExpectClickLandsOn({3, 4}, [&] { desktop->MoveMouse(3, 4); });
}

TEST_P(WindowModeTest, StartsInFullScreenAndLeavesIt) {
    ASSERT_NO_FATAL_FAILURE(Open(1280, 1024, GetParam(), false));
    // Here the scale is 1.25 and the bars are 32 high at top and bottom: 100 / 1.25 = 80 and (132
    // - 32) / 1.25 = 80.
    ExpectClickLandsOn({80, 80}, [&] { desktop->MoveMouse(100, 132); });
    desktop->Xdotool({"key", "alt+Return"});
    ASSERT_TRUE(RunUntilSizeIs(1024, 768));
    ExpectClickLandsOn({5, 760}, [&] { desktop->MoveMouseInWindow(kTitle, 5, 760); });
}

TEST_P(WindowModeTest, TheGamesMouseStaysUnderThePointerThroughSwitches) {
    ASSERT_NO_FATAL_FAILURE(Open(1920, 1080, GetParam(), true));
    desktop->MoveMouseInWindow(kTitle, 100, 200);
    ASSERT_TRUE(SeesMouseSettleOn({100, 200}));
    const Pixel pointer = desktop->MouseLocation();
    // The pointer is known to be at (100, 200) in the window, which gives the window's corner on
    // the desktop whatever place it was given.
    const Pixel corner = {pointer.x - 100, pointer.y - 200};
    const Platform::Viewport fullScreen{1024, 768, 1920, 1080};

    desktop->Xdotool({"key", "alt+Return"});
    ASSERT_TRUE(RunUntilSizeIs(1920, 1080));
    EXPECT_TRUE(SeesMouseSettleOn(fullScreen.ToScreen(pointer)));
    EXPECT_EQ(desktop->MouseLocation(), pointer);

    desktop->MoveMouse(corner.x + 900, corner.y + 600);
    ASSERT_TRUE(SeesMouseSettleOn(fullScreen.ToScreen({corner.x + 900, corner.y + 600})));
    desktop->Xdotool({"key", "alt+Return"});
    ASSERT_TRUE(RunUntilSizeIs(1024, 768));
    // The pointer was left 900 by 600 from the old corner, so this holds only if the window
    // returns to the same place.
    EXPECT_TRUE(SeesMouseSettleOn({900, 600}));
    EXPECT_EQ(desktop->MouseLocation(), (Pixel{corner.x + 900, corner.y + 600}));
}

TEST_P(WindowModeTest, AWindowMovedAfterItsReturnStaysWhereItWasMoved) {
    ASSERT_NO_FATAL_FAILURE(Open(1280, 1024, GetParam(), true));
    // Frames keep running during the wait, so the engine can still react to late window events.
    const auto runFor = [&](std::chrono::milliseconds time) {
        const auto end = std::chrono::steady_clock::now() + time;
        RunUntil([&] { return std::chrono::steady_clock::now() > end; });
    };
    const auto move = [&](int x, int y) {
        desktop->Xdotool(
            {"search", "--onlyvisible", "--name", kTitle, "windowmove", std::to_string(x), std::to_string(y)});
        runFor(std::chrono::milliseconds(1500));
        // The place reached is returned rather than the one asked for, as the two may differ by a
        // fixed offset. The checks therefore compare differences: 40 - 200 = -160 and 30 - 150 =
        // -120.
        return desktop->WindowPlace(kTitle);
    };
    const Pixel first = move(200, 150);
    desktop->Xdotool({"key", "alt+Return"});
    ASSERT_TRUE(RunUntilSizeIs(1280, 1024));
    desktop->Xdotool({"key", "alt+Return"});
    ASSERT_TRUE(RunUntilSizeIs(1024, 768));
    runFor(std::chrono::milliseconds(1500));
    EXPECT_EQ(desktop->WindowPlace(kTitle), first);

    // Moves of the player's, as a window manager may keep the window a little way off its place.
    const Pixel second = move(40, 30);
    EXPECT_EQ(second, (Pixel{first.x - 160, first.y - 120}));
    EXPECT_EQ(move(100, 60), (Pixel{second.x + 60, second.y + 30}));
}

INSTANTIATE_TEST_SUITE_P(, WindowModeTest, testing::Values(WindowManager::Openbox, WindowManager::None),
                         [](const auto& test) { return test.param == WindowManager::None ? "Bare" : "Openbox"; });

TEST_F(SdlWindowTest, TakesKeysAndACloseRequest) {
    ASSERT_NO_FATAL_FAILURE(Open(1280, 1024, WindowManager::Openbox, true));
    ExpectClickLandsOn({9, 9}, [&] { desktop->MoveMouseInWindow(kTitle, 9, 9); });
    desktop->Xdotool({"key", "shift+a", "grave", "F10", "BackSpace"});
    // Shift is reported as a key of its own before the letter, and keys that type nothing have
    // character 0.
    const std::vector<std::array<int, 3>> expected = {
        {16, 0, HGEINP_SHIFT}, {'A', 'A', HGEINP_SHIFT}, {HGEK_GRAVE, '`', 0}, {HGEK_F10, 0, 0}, {8, 8, 0}};
    EXPECT_TRUE(RunUntil([&] { return keys.size() >= expected.size(); }));
    EXPECT_EQ(keys, expected);

    bool askedToExit = false;
    // The assignment also yields true, the answer that lets the engine exit.
    hge->System_SetState(HGE_EXITFUNC, [&] { return askedToExit = true; });
    desktop->Xdotool({"key", "alt+F4"});
    EXPECT_TRUE(RunUntil([&] { return askedToExit; }));
}

}  // namespace
