#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Platform {

/// Keeps the connection to the display open. The functions here work without one, but then each connects anew,
/// which is slow, so the entry function holds one for the whole run.
class DisplayConnection {
public:
    DisplayConnection();
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;
    ~DisplayConnection();

    bool IsOpen() const { return m_open; }

private:
    bool m_open;
};

/// Call while an OpenGL context exists. Otherwise the driver may be unloaded with the last window, which leaks its
/// tables and makes the next window load it anew.
void KeepGraphicsDriverLoaded();

struct ScreenSize {
    int width = 0, height = 0;
};

struct DisplayMode {
    int width = 0, height = 0, bitsPerPixel = 0;

    bool operator==(const DisplayMode&) const = default;
};

/// The primary screen's size in pixels; 0 by 0 without a display.
ScreenSize GetScreenSize();

/// The primary display's own modes, and 1024 by 768 by 32 wherever it can be shown by scaling.
std::vector<DisplayMode> GetDisplayModes();

enum class MessageKind { Plain, Warning, Error };

/// Writes the message to standard error and, where there is a display, shows it until the player dismisses it.
void ShowMessageBox(const std::string& text, const std::string& caption, MessageKind kind);

/// In code page 1251.
std::string GetClipboardText();

/// Hands a web address or a file to the program that the desktop has for it.
void OpenAddress(const std::string& address);

/// Takes an absolute path. Does nothing on a desktop without gsettings.
void SetWallpaper(const std::filesystem::path& image);

}  // namespace Platform
