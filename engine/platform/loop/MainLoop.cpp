/*
 * Drives the window and the frames. Run and Step share RunPass, which first dispatches the waiting
 * messages and then either sleeps until a message comes, when inactive, or runs a frame if the
 * timer says one is due. m_depth counts the nested calls of Run and Step, and a quit stays set
 * until the outermost one leaves.
 */
#include "engine/platform/loop/MainLoop.h"

namespace Platform {

void MainLoop::Reset() {
    m_timer.Reset();
    m_input = {};
    MarkActive(true);
}

void MainLoop::Run() {
    ++m_depth;
    MarkActive(true);
    while (RunPass()) {
    }
    m_input.EndFrame();
    Leave();
    if (m_depth == 0) {
        MarkActive(false);
    }
}

bool MainLoop::Step() {
    ++m_depth;
    const bool goesOn = RunPass();
    Leave();
    return goesOn;
}

bool MainLoop::RunPass() {
    DispatchMessages();
    if (IsEnding()) {
        return false;
    }
    m_mouseOver = m_window.IsMouseOver();
    if (!m_active && !m_runsWhileInactive) {
        m_window.WaitForMessage();
        return true;
    }
    if (m_timer.BeginFrame() && !RunFrame()) {
        return false;
    }
    m_mode.ReturnIfDue(m_timer.Time());
    return true;
}

bool MainLoop::RunFrame() {
    m_input.BeginFrame();
    // The frame function may itself have run a nested loop or closed the window, so the ending is
    // checked again before anything is rendered.
    const bool goesOn = !m_callbacks.Call(HGE_FRAMEFUNC) && !IsEnding();
    if (goesOn) {
        m_callbacks.Call(HGE_RENDERFUNC);
        m_timer.EndFrame();
    }
    m_input.EndFrame();
    return goesOn;
}

void MainLoop::Leave() {
    // With a Run inside a frame, the inner one takes the depth from 2 to 1 and leaves the quit
    // standing for the outer one. At 0 it is cleared, so that a later Run can start.
    if (--m_depth == 0) {
        m_quitting = false;
    }
}

void MainLoop::DispatchMessages() {
    if (!IsEnding()) {
        m_window.Pump();
    }
    // Checked before each message, so those behind a quit are not taken.
    while (!IsEnding()) {
        const std::optional<WindowMessage> message = m_window.TakeMessage();
        if (!message) {
            return;
        }
        Dispatch(*message);
    }
}

void MainLoop::Dispatch(const WindowMessage& message) {
    using enum WindowMessage::Kind;
    switch (message.kind) {
        case Input:
            if (message.input.type != INPUT_KEYDOWN || !InterceptKeyDown(message)) {
                m_input.Add(message.input, message.isRepeat);
            }
            break;
        case Activated:
        case Deactivated:
            ChangeFocus(message.kind == Activated);
            break;
        case Paint:
            if (m_mode.IsWindowed()) {
                m_callbacks.Call(HGE_RENDERFUNC);
            }
            break;
        case Close:
            RequestQuit();
            break;
    }
}

/// True for a key that is the window's business, of which the application gets no event.
bool MainLoop::InterceptKeyDown(const WindowMessage& message) {
    const int key = message.input.key;
    if (key == HGEK_LWIN || key == HGEK_RWIN) {
        m_input.SetHeld(key, true);
        return true;
    }
    // Keys other than Alt+Enter and Alt+F4 go to the mode switch, and only while the window is
    // active.
    if ((message.input.flags & HGEINP_ALT) == 0 || (key != HGEK_ENTER && key != HGEK_F4)) {
        return m_active && m_mode.KeyboardHookProc(key);
    }
    // Holding Alt+Enter down must not toggle back and forth, so repeats are swallowed.
    if (message.isRepeat) {
        return true;
    }
    if (key == HGEK_ENTER) {
        m_mode.ToggleWindowed();
    } else {
        RequestQuit();
    }
    return true;
}

void MainLoop::ChangeFocus(bool active) {
    // A message that repeats the present state is ignored. The state is set before the callback,
    // which therefore sees the new value in IsActive.
    if (active != m_active) {
        MarkActive(active);
        m_callbacks.Call(active ? HGE_FOCUSGAINFUNC : HGE_FOCUSLOSTFUNC);
        m_mode.OnActivation(active, m_timer.Time());
    }
}

void MainLoop::MarkActive(bool active) {
    m_active = active;
    m_cursor.OnActivation(active);
}

void MainLoop::RequestQuit() {
    if (m_callbacks.Call(HGE_EXITFUNC, true)) {
        m_quitting = true;
    }
}

}  // namespace Platform
