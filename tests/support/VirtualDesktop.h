#pragma once

#include "engine/platform/desktop/Desktop.h"
#include "engine/platform/window/Viewport.h"
#include "tests/support/Process.h"
#include "tests/support/Sandbox.h"

namespace Testing {

enum class WindowManager { Openbox, None };

/// An X server of the test's own, which this process and its children use while it lives. Windows must close first.
class VirtualDesktop {
public:
    VirtualDesktop(const Sandbox& sandbox, int width, int height, WindowManager manager = WindowManager::Openbox);
    ~VirtualDesktop();

    /// Runs xdotool to its end and gives what it printed.
    std::string Xdotool(std::vector<std::string> arguments) const;
    /// In the desktop's pixels.
    void MoveMouse(int x, int y) const;
    void Click(int x, int y) const;
    Platform::Pixel MouseLocation() const;

    // These take the visible window whose title matches the pattern, without its frame.
    void MoveMouseInWindow(const std::string& title, int x, int y) const;
    /// 0 by 0 when there is none.
    Platform::ScreenSize WindowSize(const std::string& title) const;
    /// A corner that moves with the window; with a frame, xdotool counts the frame's offset into it twice.
    Platform::Pixel WindowPlace(const std::string& title) const;

    /// Whether a window of exactly this title is there, mapped or not. Unlike xdotool, this finds the windows whose
    /// title SDL gives in UTF-8 alone, as its message boxes do.
    bool HasWindow(const std::string& title) const;

    /// The screen as it is shown, an XWD file that the server keeps up to date.
    std::filesystem::path FramebufferFile() const { return m_folder / "Xvfb_screen0"; }

private:
    std::string WindowGeometry(const std::string& title) const;
    void StartServer(int width, int height);
    void StartOpenbox();

    std::filesystem::path m_folder;
    std::optional<Process> m_server, m_manager;
};

}  // namespace Testing
