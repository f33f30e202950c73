#pragma once

#include "engine/platform/loop/FrameTimer.h"
#include "engine/platform/window/SystemCursor.h"
#include "engine/platform/window/WindowModeSwitch.h"

namespace Platform {

/// Hands out the window's messages, and runs frames between them.
class MainLoop {
public:
    MainLoop(Window& window, const Callbacks& callbacks, InputQueue& input, FrameTimer& timer, WindowModeSwitch& mode,
             SystemCursor& cursor)
        : m_window(window), m_callbacks(callbacks), m_input(input), m_timer(timer), m_mode(mode), m_cursor(cursor) {}

    /// For a window that has just opened.
    void Reset();
    /// May be entered again from a frame. A quit ends every level, a frame function's true only its own.
    void Run();
    /// One pass of Run, for a caller that drives the loop itself. False when Run would have ended.
    bool Step();

    bool IsActive() const { return m_active; }
    bool IsMouseOver() const { return m_mouseOver; }
    bool RunsWhileInactive() const { return m_runsWhileInactive; }
    void SetRunsWhileInactive(bool runs) { m_runsWhileInactive = runs; }

private:
    bool IsEnding() const { return m_quitting || !m_window.IsOpen(); }
    bool RunPass();
    bool RunFrame();
    void Leave();

    void DispatchMessages();
    void Dispatch(const WindowMessage& message);
    bool InterceptKeyDown(const WindowMessage& message);
    void ChangeFocus(bool active);
    void MarkActive(bool active);
    void RequestQuit();

    Window& m_window;
    const Callbacks& m_callbacks;
    InputQueue& m_input;
    FrameTimer& m_timer;
    WindowModeSwitch& m_mode;
    SystemCursor& m_cursor;

    int m_depth = 0;
    bool m_active = false;
    bool m_mouseOver = false;
    bool m_runsWhileInactive = false;
    bool m_quitting = false;
};

}  // namespace Platform
