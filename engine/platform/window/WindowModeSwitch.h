#pragma once

#include <optional>

#include "engine/platform/Callbacks.h"
#include "engine/platform/input/InputQueue.h"
#include "engine/platform/window/Window.h"

namespace Platform {

/// Changes between full screen and a window: for good, or for as long as Win+Tab has taken the player elsewhere.
class WindowModeSwitch {
public:
    WindowModeSwitch(Window& window, const Callbacks& callbacks, const InputQueue& input)
        : m_window(window), m_callbacks(callbacks), m_input(input) {}

    bool IsWindowed() const { return m_windowed; }
    /// The application is not asked, and hears only that the graphics were restored.
    void SetWindowed(bool windowed);
    /// Asks the application first and tells it afterwards. False when it refuses.
    bool ToggleWindowed();

    /// Sees each key that goes down in the active window. True when it swallows the key.
    bool KeyboardHookProc(int key);
    void OnActivation(bool active, float time);
    void ReturnIfDue(float time);

private:
    bool IsWindowsKeyHeld() const;
    bool ReinjectWinTab();

    Window& m_window;
    const Callbacks& m_callbacks;
    const InputQueue& m_input;
    bool m_windowed = false;
    bool m_switchedByWinTab = false;
    std::optional<float> m_returnTime;
};

}  // namespace Platform
