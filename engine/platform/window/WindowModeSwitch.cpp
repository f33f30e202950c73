/*
 * Keeps the current mode in one flag, which ToggleWindowed flips only with the application's
 * consent. A Win+Tab seen in full screen goes through the same toggle and is remembered, so that
 * OnActivation can set a time for the way back. ReturnIfDue compares that time with the clock it
 * is given and toggles again.
 */
#include "engine/platform/window/WindowModeSwitch.h"

namespace Platform {
namespace {

constexpr float kReturnDelaySeconds = 1;

}  // namespace

void WindowModeSwitch::SetWindowed(bool windowed) {
    if (windowed == m_windowed) {
        return;
    }
    m_windowed = windowed;
    if (m_window.IsOpen()) {
        m_window.SetWindowed(windowed);
        m_callbacks.Call(HGE_GFXRESTOREFUNC);
    }
}

bool WindowModeSwitch::ToggleWindowed() {
    m_returnTime.reset();
    m_switchedByWinTab = false;
    if (!m_callbacks.Call(HGE_WINDOWMODEQUERYFUNC, true)) {
        return false;
    }
    SetWindowed(!m_windowed);
    m_callbacks.Call(HGE_WINDOWMODECHANGEDFUNC);
    return true;
}

bool WindowModeSwitch::KeyboardHookProc(int key) {
    if (key != HGEK_TAB || !IsWindowsKeyHeld() || m_windowed) {
        return false;
    }
    // The toggle clears this flag, so it can be set only afterwards.
    m_switchedByWinTab = ToggleWindowed() && ReinjectWinTab();
    return true;
}

void WindowModeSwitch::OnActivation(bool active, float time) {
    const bool isAway = m_switchedByWinTab && m_windowed;
    // Activated at time 5, the window returns at 6; deactivated at 5.5, it is minimized and the
    // return is dropped.
    if (isAway && active) {
        m_returnTime = time + kReturnDelaySeconds;
        return;
    }
    if (isAway && m_returnTime) {
        m_window.Minimize();
    }
    m_returnTime.reset();
}

void WindowModeSwitch::ReturnIfDue(float time) {
    if (m_returnTime && time >= *m_returnTime) {
        ToggleWindowed();
    }
}

bool WindowModeSwitch::IsWindowsKeyHeld() const {
    return m_input.IsPhysicallyHeld(HGEK_LWIN) || m_input.IsPhysicallyHeld(HGEK_RWIN);
}

/// The desktop has seen the keys already, so there is nothing to send it.
bool WindowModeSwitch::ReinjectWinTab() {
    if (IsWindowsKeyHeld()) {
        return true;
    }
    ToggleWindowed();
    return false;
}

}  // namespace Platform
