#pragma once

#include <deque>
#include <functional>

#include "engine/platform/window/SdlWindow.h"

namespace Testing {

/// A real OpenGL context of the screen's size, whose messages come from the test and which notes what it is asked.
class ScriptedWindow : public Platform::SdlWindow {
public:
    bool Open(const Platform::WindowSettings& settings, std::string& reason) override;
    void Pump() override { onPump(); }
    std::optional<Platform::WindowMessage> TakeMessage() override;
    void WaitForMessage() override { ++waits; }

    void SetWindowed(bool value) override { windowed = value; }
    void Minimize() override { minimized = true; }
    void SetCursor(hgeSystemCursor value) override { cursor = value; }
    bool IsMouseOver() const override { return mouseOver; }
    void SetMousePosition(float x, float y) override;

    /// Queues the event at the mouse's position.
    void Post(hgeInputEvent input, bool isRepeat = false);
    void Post(Platform::WindowMessage::Kind kind) { m_script.push_back({kind}); }

    std::function<void()> onPump;
    bool mouseOver = true;
    bool windowed = false;
    bool minimized = false;
    int waits = 0;
    hgeSystemCursor cursor = hgeSystemCursor::Arrow;

private:
    std::deque<Platform::WindowMessage> m_script;
    float m_mouseX = 0, m_mouseY = 0;
};

}  // namespace Testing
