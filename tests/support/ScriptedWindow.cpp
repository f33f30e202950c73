/*
 * Feeds the engine messages from a queue that the test fills, in the order they were posted.
 */
#include "tests/support/ScriptedWindow.h"

namespace Testing {

bool ScriptedWindow::Open(const Platform::WindowSettings& settings, std::string& reason) {
    windowed = settings.windowed;
    Platform::WindowSettings unscaled = settings;
    // The real window never goes full screen; the wish is kept in windowed for the test to see.
    unscaled.windowed = true;
    return SdlWindow::Open(unscaled, reason);
}

std::optional<Platform::WindowMessage> ScriptedWindow::TakeMessage() {
    std::optional<Platform::WindowMessage> message;
    if (!m_script.empty()) {
        message = m_script.front();
        m_script.pop_front();
    }
    return message;
}

void ScriptedWindow::SetMousePosition(float x, float y) {
    m_mouseX = x;
    m_mouseY = y;
    Post({.type = INPUT_MOUSEMOVE});
}

// Overwrites the event's own coordinates, so set the position first.
void ScriptedWindow::Post(hgeInputEvent input, bool isRepeat) {
    input.x = m_mouseX;
    input.y = m_mouseY;
    m_script.push_back({Platform::WindowMessage::Kind::Input, input, isRepeat});
}

}  // namespace Testing
