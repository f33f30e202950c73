#pragma once

#include <deque>

#include "engine/platform/window/Window.h"

union SDL_Event;

namespace Platform {

/// Turns SDL's events into the window's messages, and holds them until they are taken.
class SdlMessageQueue {
public:
    void Add(const SDL_Event& event, const Viewport& viewport);
    std::optional<WindowMessage> Take();

private:
    void AddInput(const hgeInputEvent& input, bool isRepeat = false);
    void AddKey(const SDL_Event& event);
    void AddText(const char* utf8);
    void AddMouse(hgeInputType type, int key, Pixel position);
    void AddWindowChange(int change);

    std::deque<WindowMessage> m_messages;
};

}  // namespace Platform
