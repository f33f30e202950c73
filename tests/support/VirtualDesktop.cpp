/*
 * Runs an Xvfb server, with Openbox if asked, and drives its desktop through xdotool and xwininfo.
 * The server has to start first, as the other programs find it through DISPLAY in the environment
 * they inherit. Queries run a tool to its end and pick numbers or titles out of what it printed.
 * The environment belongs to the whole process, so one desktop at a time can be in use.
 */
#include "tests/support/VirtualDesktop.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "engine/platform/files/Files.h"

namespace Testing {
namespace {

/// Xvfb prints its number on a line of its own once it takes connections.
std::string DisplayNumberIn(const std::string& output) {
    for (const std::string_view line : Platform::SplitLines(output)) {
        // Output that does not end in a line break yet may be cut short, as "1" could still become
        // "12". Messages of the server fail the test for digits.
        if (output.ends_with('\n') && !line.empty() && line.find_first_not_of("0123456789") == line.npos) {
            return std::string(line);
        }
    }
    return "";
}

}  // namespace

VirtualDesktop::VirtualDesktop(const Sandbox& sandbox, int width, int height, WindowManager manager)
    : m_folder(sandbox.Root()) {
    StartServer(width, height);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Keeps the developer's own session and input method out of it, and no bus is started for the new display.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    unsetenv("SESSION_MANAGER");
    unsetenv("XMODIFIERS");
    if (manager == WindowManager::Openbox) {
        StartOpenbox();
    }
}

VirtualDesktop::~VirtualDesktop() {
    // Openbox can sleep through a polite signal, and has nothing to clear up.
    if (m_manager) {
        m_manager->Signal(SIGKILL);
    }
    unsetenv("DISPLAY");
    // Back to the driver that TestPlatform sets, so that what runs later in this process does not
    // look for the server.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

std::string VirtualDesktop::Xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    Process xdotool(arguments, m_folder / "xdotool.txt");
    xdotool.Wait();
    return xdotool.Output();
}

bool VirtualDesktop::HasWindow(const std::string& title) const {
    Process windows({"xwininfo", "-root", "-tree"}, m_folder / "xwininfo.txt");
    windows.Wait();
    // xwininfo puts titles in quotation marks, and the leading one here keeps a search for "Game"
    // from matching "My Game".
    return windows.Output().find('"' + title + "\": (") != std::string::npos;
}

void VirtualDesktop::MoveMouse(int x, int y) const {
    Xdotool({"mousemove", std::to_string(x), std::to_string(y)});
}

void VirtualDesktop::Click(int x, int y) const {
    MoveMouse(x, y);
    Xdotool({"click", "1"});
}

Platform::Pixel VirtualDesktop::MouseLocation() const {
    Platform::Pixel location;
    // The space in the format also matches the line break between X=10 and Y=20.
    std::sscanf(Xdotool({"getmouselocation", "--shell"}).c_str(), "X=%d Y=%d", &location.x, &location.y);
    return location;
}

void VirtualDesktop::MoveMouseInWindow(const std::string& title, int x, int y) const {
    // %1 stands for the first window that the search found. xdotool keeps that result for one run
    // only, so both commands go into one call.
    Xdotool({"search", "--onlyvisible", "--name", title, "mousemove", "--window", "%1", std::to_string(x),
             std::to_string(y)});
}

Platform::ScreenSize VirtualDesktop::WindowSize(const std::string& title) const {
    Platform::ScreenSize size;
    std::sscanf(WindowGeometry(title).c_str(), "WINDOW=%*d X=%*d Y=%*d WIDTH=%d HEIGHT=%d", &size.width, &size.height);
    return size;
}

Platform::Pixel VirtualDesktop::WindowPlace(const std::string& title) const {
    Platform::Pixel place;
    std::sscanf(WindowGeometry(title).c_str(), "WINDOW=%*d X=%d Y=%d", &place.x, &place.y);
    return place;
}

std::string VirtualDesktop::WindowGeometry(const std::string& title) const {
    return Xdotool({"search", "--onlyvisible", "--name", title, "getwindowgeometry", "--shell"});
}

void VirtualDesktop::StartServer(int width, int height) {
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // With -displayfd the server chooses a free number itself and prints it, here to its standard
    // output. With -noreset it does not start afresh when its last client leaves, as a short run
    // of xdotool may be.
    m_server.emplace(
        std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", screen, "-noreset", "-fbdir", m_folder},
        m_folder / "xvfb.txt");
    std::string number;
    // Ends early if the server exits. The number is empty then, as after a timeout, so the one
    // check below covers both.
    WaitUntil([&] { return !(number = DisplayNumberIn(m_server->Output())).empty() || !m_server->IsRunning(); });
    if (number.empty()) {
        throw std::runtime_error("Xvfb did not start: " + m_server->Output());
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
}

void VirtualDesktop::StartOpenbox() {
    m_manager.emplace(std::vector<std::string>{"openbox", "--sm-disable", "--startup", "echo managing"},
                      m_folder / "openbox.txt");
    const auto isReady = [this] { return m_manager->Output().find("managing\n") != std::string::npos; };
    WaitUntil([&] { return isReady() || !m_manager->IsRunning(); });
    // WaitUntil also gives true when Openbox has exited, so its result alone would not tell
    // whether it is ready.
    if (!isReady()) {
        throw std::runtime_error("Openbox did not start: " + m_manager->Output());
    }
}

}  // namespace Testing
