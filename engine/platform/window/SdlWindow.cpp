#include "engine/platform/window/SdlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/platform/CodePage.h"
#include "engine/platform/desktop/Desktop.h"
#include "engine/platform/window/BuiltInImages.h"
#include "engine/platform/window/SdlPointer.h"

namespace Platform {
namespace {

constexpr int kGlMajor = 3, kGlMinor = 3;
constexpr int kChannelBits = 8;
constexpr int kDepthBits = 16;
constexpr int kLongestWaitMilliseconds = 100;
/// A window manager takes a move or two to put its frame back round a window that leaves full screen.
constexpr int kMovesToReturn = 4;
/// How long after leaving full screen a move is taken for the window manager's and not the player's.
constexpr Uint64 kReturnMilliseconds = 1000;

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// The surface borrows the image's pixels.
Surface SurfaceOf(BuiltInImage& image) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), BuiltInImage::kSize, BuiltInImage::kSize, 0,
                                               BuiltInImage::kSize * sizeof(Color), SDL_PIXELFORMAT_ARGB8888),
            &SDL_FreeSurface};
}

bool ChangesGeometry(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT &&
           (event.window.event == SDL_WINDOWEVENT_MOVED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
}

SDL_Cursor* CreateCursor(hgeSystemCursor cursor) {
    if (std::optional<BuiltInImage> image = DrawBuiltInImage(static_cast<int>(cursor))) {
        return SDL_CreateColorCursor(SurfaceOf(*image).get(), image->hotSpot.x, image->hotSpot.y);
    }
    return SDL_CreateSystemCursor(cursor == hgeSystemCursor::Hand ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
}

void RequestContext(bool depthBuffer) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, kChannelBits);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBuffer ? kDepthBits : 0);
}

}  // namespace

bool SdlWindow::Open(const WindowSettings& settings, std::string& reason) {
    m_usesVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!m_usesVideo || !Create(settings)) {
        reason = SDL_GetError();
        Close();
        return false;
    }
    KeepGraphicsDriverLoaded();
    SDL_GL_SetSwapInterval(0);
    SetIcon(settings.icon);
    if (!settings.windowed) {
        SdlWindow::SetWindowed(false);
    }
    SDL_ShowWindow(m_window);
    PaintBlack();
    return true;
}

void SdlWindow::Close() {
    for (const auto& [name, cursor] : std::exchange(m_cursors, {})) {
        SDL_FreeCursor(cursor);
    }
    if (m_context) {
        SDL_GL_DeleteContext(std::exchange(m_context, nullptr));
    }
    if (m_window) {
        SDL_DestroyWindow(std::exchange(m_window, nullptr));
    }
    if (std::exchange(m_usesVideo, false)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    m_messages = {};
}

void SdlWindow::Pump() {
    bool changedGeometry = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        m_messages.Add(event, GetViewport());
        changedGeometry = changedGeometry || ChangesGeometry(event);
    }
    if (changedGeometry) {
        KeepReturning();
        FollowPointer();
    }
}

void SdlWindow::WaitForMessage() {
    SDL_WaitEventTimeout(nullptr, kLongestWaitMilliseconds);
}

void SdlWindow::SetWindowed(bool windowed) {
    const Pixel pointer = QueryPointer(m_window).onDesktop;
    if (windowed) {
        LeaveFullScreen();
    } else {
        EnterFullScreen();
    }
    // SDL sets the pointer to its old place within the window, which has just moved or grown beneath it.
    if (QueryPointer(m_window).onDesktop != pointer) {
        SDL_WarpMouseGlobal(pointer.x, pointer.y);
    }
}

/// The size and place are set by hand as well, since only a window manager would act on the full-screen request.
void SdlWindow::EnterFullScreen() {
    // A window still on its way back has not reached the place to remember, and one that stands where its return
    // left it is at that place as far as its window manager allows.
    Pixel position;
    SDL_GetWindowPosition(m_window, &position.x, &position.y);
    if (!IsReturning() && position != m_returnedTo) {
        m_windowedPosition = position;
    }
    m_returnMovesLeft = 0;
    if (SDL_Rect desktop; SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(m_window), &desktop) == 0) {
        SDL_SetWindowPosition(m_window, desktop.x, desktop.y);
        SDL_SetWindowSize(m_window, desktop.w, desktop.h);
    }
    SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::LeaveFullScreen() {
    SDL_SetWindowFullscreen(m_window, 0);
    SDL_SetWindowSize(m_window, m_screenWidth, m_screenHeight);
    SDL_SetWindowPosition(m_window, m_windowedPosition.x, m_windowedPosition.y);
    m_returnMovesLeft = kMovesToReturn;
    m_returnDeadline = SDL_GetTicks64() + kReturnMilliseconds;
}

void SdlWindow::Minimize() {
    SDL_MinimizeWindow(m_window);
}

void SdlWindow::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(m_window, CodePageToUtf8(title).c_str());
}

void SdlWindow::SetIcon(int number) {
    if (std::optional<BuiltInImage> image = DrawBuiltInImage(number)) {
        SDL_SetWindowIcon(m_window, SurfaceOf(*image).get());
    }
}

void SdlWindow::SetCursor(hgeSystemCursor cursor) {
    if (cursor != hgeSystemCursor::None) {
        if (!m_cursors.contains(cursor)) {
            m_cursors[cursor] = CreateCursor(cursor);
        }
        if (SDL_GetCursor() != m_cursors[cursor]) {
            SDL_SetCursor(m_cursors[cursor]);
        }
    }
    SDL_ShowCursor(cursor == hgeSystemCursor::None ? SDL_DISABLE : SDL_ENABLE);
}

bool SdlWindow::IsMouseOver() const {
    return SDL_GetMouseFocus() == m_window;
}

void SdlWindow::SetMousePosition(float x, float y) {
    const Pixel position = GetViewport().ToWindow(x, y);
    SDL_WarpMouseInWindow(m_window, position.x, position.y);
}

Viewport SdlWindow::GetViewport() const {
    Viewport viewport{m_screenWidth, m_screenHeight};
    SDL_GetWindowSize(m_window, &viewport.windowWidth, &viewport.windowHeight);
    return viewport;
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(m_window);
}

/// A move is placed by the frame's size as the window manager last gave it, and a window in full screen has no
/// frame: the first move back may land the frame, not the client area, on the place. Once the frame is back, moving
/// again puts the client area there. A window manager may also keep the window a little way off the place for good;
/// so the return ends once the window is there, once the window manager has had its time, or as soon as the player
/// drags the window, and no move of the player's is ever undone.
void SdlWindow::KeepReturning() {
    if (m_returnMovesLeft == 0) {
        return;
    }
    const bool isDragged = SDL_GetGlobalMouseState(nullptr, nullptr) != 0;
    if (!IsReturning() || isDragged) {
        m_returnMovesLeft = 0;
        return;
    }
    SDL_GetWindowPosition(m_window, &m_returnedTo.x, &m_returnedTo.y);
    if (m_returnedTo == m_windowedPosition || --m_returnMovesLeft == 0) {
        m_returnMovesLeft = 0;
        return;
    }
    SDL_SetWindowPosition(m_window, m_windowedPosition.x, m_windowedPosition.y);
}

bool SdlWindow::IsReturning() const {
    return m_returnMovesLeft > 0 && SDL_GetTicks64() <= m_returnDeadline;
}

/// The desktop tells of a pointer that moves, not of a window that moves or grows under it; and what SDL sends
/// about then is where the pointer was in the window as it stood before.
void SdlWindow::FollowPointer() {
    const Pixel pointer = QueryPointer(m_window).inWindow;
    const Viewport viewport = GetViewport();
    if (pointer.x < 0 || pointer.x >= viewport.windowWidth || pointer.y < 0 || pointer.y >= viewport.windowHeight) {
        return;
    }
    SDL_Event move{.motion = {}};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = pointer.x;
    move.motion.y = pointer.y;
    m_messages.Add(move, viewport);
}

bool SdlWindow::Create(const WindowSettings& settings) {
    m_screenWidth = std::max(settings.width, 1);
    m_screenHeight = std::max(settings.height, 1);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    RequestContext(settings.depthBuffer);
    m_window = SDL_CreateWindow(CodePageToUtf8(settings.title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                m_screenWidth, m_screenHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    m_context = m_window ? SDL_GL_CreateContext(m_window) : nullptr;
    return m_context != nullptr;
}

void SdlWindow::PaintBlack() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Present();
}

}  // namespace Platform
