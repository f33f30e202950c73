#pragma once

#include <cstdint>
#include <map>

#include "engine/platform/window/SdlMessageQueue.h"
#include "engine/platform/window/Window.h"

struct SDL_Cursor;
struct SDL_Window;

namespace Platform {

/// Full screen covers the desktop and never changes its mode.
class SdlWindow : public Window {
public:
    SdlWindow() = default;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow() override { SdlWindow::Close(); }

    bool Open(const WindowSettings& settings, std::string& reason) override;
    void Close() override;
    bool IsOpen() const override { return m_context != nullptr; }

    void Pump() override;
    std::optional<WindowMessage> TakeMessage() override { return m_messages.Take(); }
    void WaitForMessage() override;

    void SetWindowed(bool windowed) override;
    void Minimize() override;
    void SetTitle(const std::string& title) override;
    void SetIcon(int number) override;
    void SetCursor(hgeSystemCursor cursor) override;

    bool IsMouseOver() const override;
    void SetMousePosition(float x, float y) override;

    Viewport GetViewport() const override;
    void Present() override;

private:
    bool Create(const WindowSettings& settings);
    void PaintBlack();
    void EnterFullScreen();
    void LeaveFullScreen();
    void KeepReturning();
    bool IsReturning() const;
    void FollowPointer();

    bool m_usesVideo = false;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    int m_screenWidth = 0, m_screenHeight = 0;
    /// The client area's corner, where a window that leaves full screen goes back to.
    Pixel m_windowedPosition;
    int m_returnMovesLeft = 0;
    /// In the clock of SDL_GetTicks64.
    uint64_t m_returnDeadline = 0;
    /// Where the window manager last put the window on its way back.
    Pixel m_returnedTo{-1, -1};
    std::map<hgeSystemCursor, SDL_Cursor*> m_cursors;
    SdlMessageQueue m_messages;
};

}  // namespace Platform
