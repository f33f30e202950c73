/*
 * Runs the 2D engine for tests, one pass at a time. The window and the clock are handed over to
 * the engine; the raw pointers kept here let the input methods post messages to the one and Step
 * move the other. The window's pump calls BeginPass, which tells a pass that Step asked for, with
 * the clock already moved, from one of a loop that runs by itself.
 */
#include "tests/support/TestPlatform.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/platform/HGE_Impl.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScriptedWindow.h"

namespace Testing {
namespace {

using Kind = Platform::WindowMessage::Kind;

constexpr Platform::Milliseconds kFreeRunningStep = 16;

Platform::Milliseconds ToMilliseconds(float seconds) {
    // At least 1 ms, so that each step moves the clock on and the loop in Run comes to its end.
    return std::max(std::lround(seconds * 1000), 1L);
}

bool IsButton(int key) {
    return key == HGEK_LBUTTON || key == HGEK_RBUTTON || key == HGEK_MBUTTON;
}

/// Signs and Cyrillic letters all come from one key that means nothing to the game.
int KeyFor(unsigned char character) {
    constexpr int kSemicolonKey = 186;
    // 'a' gives 65, as 'A' does, '1' gives 49 and ';' gives 186. The case survives in the
    // character that Type sends along.
    return character <= ' ' || std::isalnum(character) ? std::toupper(character) : kSemicolonKey;
}

}  // namespace

TestPlatform::TestPlatform() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto window = std::make_unique<ScriptedWindow>();
    auto clock = std::make_unique<ManualClock>();
    // Taken before the moves below, which leave both unique_ptrs empty.
    m_window = window.get();
    m_clock = clock.get();
    m_window->onPump = [this] { BeginPass(); };
    m_hge = HGE_Impl::Create(std::move(window), std::move(clock));
}

TestPlatform::~TestPlatform() {
    m_hge->System_Shutdown();
    m_hge->Release();
}

HGE& TestPlatform::Hge() const {
    return *m_hge;
}

void TestPlatform::Initiate(int width, int height) {
    m_hge->System_SetState(HGE_SCREENWIDTH, width);
    m_hge->System_SetState(HGE_SCREENHEIGHT, height);
    m_hge->System_SetState(HGE_WINDOWED, true);
    if (!m_hge->System_Initiate()) {
        throw std::runtime_error(m_hge->System_GetErrorMessage());
    }
}

void TestPlatform::Step(float seconds) {
    // A System_Start that has returned leaves the window inactive.
    if (m_focused && !m_hge->System_IsActive()) {
        // Not reached while m_focused is false, so a focus that the test took away stays away.
        SetFocus(true);
    }
    m_clock->Sleep(ToMilliseconds(seconds));
    m_stepping = true;
    m_loopEnded = !m_hge->Step();
    m_stepping = false;
}

void TestPlatform::Run(float seconds, float step) {
    // Run(0.05f) finds 50, 30 and then 10 ms left, and so steps by 20, 20 and 10.
    for (Platform::Milliseconds left = ToMilliseconds(seconds); left > 0; left -= ToMilliseconds(step)) {
        Step(std::min(step, static_cast<float>(left) / 1000));
    }
}

void TestPlatform::MoveMouse(float x, float y) {
    m_window->SetMousePosition(x, y);
}

void TestPlatform::TurnWheel(int clicks) {
    m_window->Post({.type = INPUT_MOUSEWHEEL, .wheel = clicks});
}

void TestPlatform::PressKey(int key, int chr, int flags) {
    m_window->Post({.type = IsButton(key) ? INPUT_MBUTTONDOWN : INPUT_KEYDOWN, .key = key, .flags = flags, .chr = chr});
}

void TestPlatform::ReleaseKey(int key) {
    m_window->Post({.type = IsButton(key) ? INPUT_MBUTTONUP : INPUT_KEYUP, .key = key});
}

void TestPlatform::SetFocus(bool focused) {
    m_focused = focused;
    m_window->Post(focused ? Kind::Activated : Kind::Deactivated);
}

void TestPlatform::RequestClose() {
    m_window->Post(Kind::Close);
}

void TestPlatform::Click(float x, float y) {
    MoveMouse(x, y);
    // A pass of its own lets the game see the mouse arrive before the button goes down.
    Step();
    Tap(HGEK_LBUTTON);
}

void TestPlatform::Tap(int key, int chr) {
    PressKey(key, chr);
    Step();
    ReleaseKey(key);
    Step();
}

void TestPlatform::Type(std::string_view text) {
    for (const unsigned char character : text) {
        Tap(KeyFor(character), character);
    }
}

Platform::Color TestPlatform::Pixel(int x, int y) const {
    Platform::Color color = 0;
    // OpenGL counts rows from the bottom: in a window 768 high, y = 0 reads row 767. The format
    // puts blue in the lowest byte and alpha in the highest.
    glReadPixels(x, m_window->GetViewport().windowHeight - 1 - y, 1, 1, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &color);
    return color | Platform::kBlack;
}

void TestPlatform::Draw(const std::function<void()>& draw) {
    m_hge->Gfx_BeginScene();
    m_hge->Gfx_Clear(Platform::kBlack);
    draw();
    m_hge->Gfx_EndScene();
}

void TestPlatform::BeginPass() {
    // The flag holds for one pump. A second one within the same Step counts as a free-running
    // pass, which moves the clock and calls onPass.
    if (std::exchange(m_stepping, false)) {
        return;
    }
    m_clock->Sleep(kFreeRunningStep);
    if (onPass) {
        onPass();
    }
}

}  // namespace Testing
