#pragma once

#include "engine/platform/window/Window.h"

namespace Platform {

/// The cursor that the desktop draws over the window. Hiding it holds only while the window is active.
class SystemCursor {
public:
    explicit SystemCursor(Window& window) : m_window(window) {}

    void SetImage(hgeSystemCursor image);
    void SetHidden(bool hidden);
    bool IsHidden() const { return m_hidden; }
    void OnActivation(bool active);

private:
    void Show();

    Window& m_window;
    hgeSystemCursor m_image = hgeSystemCursor::Arrow;
    bool m_hidden = true;
    bool m_windowActive = false;
};

}  // namespace Platform
