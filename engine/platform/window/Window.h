#pragma once

#include <optional>
#include <string>

#include "engine/platform/HGE.h"
#include "engine/platform/window/Viewport.h"

namespace Platform {

struct WindowSettings {
    std::string title = "HGE";
    int icon = 0;
    int width = 800, height = 600;
    bool windowed = false;
    bool depthBuffer = false;
};

struct WindowMessage {
    enum class Kind { Input, Activated, Deactivated, Paint, Close };

    Kind kind = Kind::Input;
    hgeInputEvent input = {};  ///< Only moves and buttons carry a position.
    bool isRepeat = false;
};

/// The game's window and its OpenGL context. Positions are in game pixels, whatever size the picture is shown at.
/// Only Open, Close and IsOpen may be called while it is closed.
class Window {
public:
    virtual ~Window() = default;

    /// Shows the window, black. A failure comes with the system's reason.
    virtual bool Open(const WindowSettings& settings, std::string& reason) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    /// Collects what has happened since the last call, for TakeMessage to hand out.
    virtual void Pump() = 0;
    virtual std::optional<WindowMessage> TakeMessage() = 0;
    /// Sleeps until there may be something to collect.
    virtual void WaitForMessage() = 0;

    virtual void SetWindowed(bool windowed) = 0;
    virtual void Minimize() = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual void SetIcon(int number) = 0;
    virtual void SetCursor(hgeSystemCursor cursor) = 0;

    virtual bool IsMouseOver() const = 0;
    virtual void SetMousePosition(float x, float y) = 0;

    /// Where in the window the picture goes.
    virtual Viewport GetViewport() const = 0;
    virtual void Present() = 0;
};

}  // namespace Platform
