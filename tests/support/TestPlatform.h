#pragma once

#include <functional>
#include <string_view>

#include "engine/platform/HGE.h"
#include "tests/support/Sandbox.h"

class HGE_Impl;

namespace Testing {

class ManualClock;
class ScriptedWindow;

/// The 2D engine on a hand-stepped clock and scripted input, drawing offscreen through real OpenGL. It is not yet
/// initiated, and hgeCreate returns it.
class TestPlatform : public Sandbox {
public:
    TestPlatform();
    ~TestPlatform();

    HGE& Hge() const;
    /// For tests with no application to do it. The mode is windowed.
    void Initiate(int width, int height);

    /// Moves the clock on by whole milliseconds and runs one pass of the main loop. The engine takes more than 0.2 s
    /// for a pause and cuts it short, so longer times go through Run.
    void Step(float seconds = 0.016f);
    /// testing::Test has a Run too, so a fixture that derives from both needs `using TestPlatform::Run`.
    void Run(float seconds, float step = 0.02f);
    /// Whether the last step would have ended the main loop.
    bool LoopEnded() const { return m_loopEnded; }

    // These take effect in the next pass. Keys 1, 2 and 4 are the mouse buttons.
    void MoveMouse(float x, float y);
    void TurnWheel(int clicks);
    void PressKey(int key, int chr = 0, int flags = 0);
    void ReleaseKey(int key);
    void SetFocus(bool focused);
    void RequestClose();

    // These step.
    void Click(float x, float y);
    void Tap(int key, int chr = 0);
    /// In code page 1251.
    void Type(std::string_view text);

    /// Of the last frame drawn, with an alpha of 0xFF.
    Platform::Color Pixel(int x, int y) const;
    /// Draws one frame on black.
    void Draw(const std::function<void()>& draw);

    ScriptedWindow& Window() const { return *m_window; }

    /// Called before each pass of a System_Start, for which the clock moves on by itself.
    std::function<void()> onPass;

private:
    void BeginPass();

    ManualClock* m_clock;
    ScriptedWindow* m_window;
    HGE_Impl* m_hge;
    bool m_stepping = false;
    bool m_focused = true;
    bool m_loopEnded = false;
};

}  // namespace Testing
