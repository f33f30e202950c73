/*
 * Keeps the image, the wish to hide and the window's activity, and works out the cursor anew from
 * all three after each change.
 */
#include "engine/platform/window/SystemCursor.h"

namespace Platform {

void SystemCursor::SetImage(hgeSystemCursor image) {
    m_image = image;
    Show();
}

void SystemCursor::SetHidden(bool hidden) {
    m_hidden = hidden;
    Show();
}

void SystemCursor::OnActivation(bool active) {
    m_windowActive = active;
    Show();
}

void SystemCursor::Show() {
    // With the window closed a change is only remembered, and takes effect at a later call.
    if (m_window.IsOpen()) {
        m_window.SetCursor(m_hidden && m_windowActive ? hgeSystemCursor::None : m_image);
    }
}

}  // namespace Platform
