#include "engine/platform/desktop/Desktop.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>

#include "engine/platform/CodePage.h"

namespace Platform {
namespace {

constexpr int kPrimaryDisplay = 0;
constexpr DisplayMode kScaledMode{1024, 768, 32};

int BitsPerPixel(Uint32 format) {
    return SDL_BYTESPERPIXEL(format) == 4 ? 32 : static_cast<int>(SDL_BITSPERPIXEL(format));
}

/// Under a driver that shows nothing, SDL would look for some other display to put a message box on.
bool ShowsWindows(std::string_view driver) {
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

Uint32 MessageBoxFlags(MessageKind kind) {
    if (kind == MessageKind::Plain) {
        return 0;
    }
    return kind == MessageKind::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING;
}

/// While a message box waits, SDL's handlers would turn these signals into a quit event that nothing reads, so for
/// that time they end the program as they would without SDL. One that the program was started to ignore stays ignored.
class EndingSignals {
public:
    EndingSignals() {
        struct sigaction ending {};
        ending.sa_handler = SIG_DFL;
        for (size_t index = 0; index < kSignals.size(); ++index) {
            sigaction(kSignals[index], nullptr, &m_saved[index]);
            if (m_saved[index].sa_handler != SIG_IGN) {
                sigaction(kSignals[index], &ending, nullptr);
            }
        }
    }
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;
    ~EndingSignals() {
        for (size_t index = 0; index < kSignals.size(); ++index) {
            sigaction(kSignals[index], &m_saved[index], nullptr);
        }
    }

private:
    static constexpr std::array<int, 2> kSignals{SIGTERM, SIGINT};
    std::array<struct sigaction, kSignals.size()> m_saved{};
};

/// A signal that came before the box, which SDL has turned into a quit event.
bool IsQuitPending() {
    SDL_PumpEvents();
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0;
}

std::string FileUri(const std::filesystem::path& path) {
    constexpr std::string_view kUnreserved = "/-._~";
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string uri = "file://";
    for (const char character : path.native()) {
        const auto byte = static_cast<unsigned char>(character);
        if (SDL_isalnum(byte) || kUnreserved.find(character) != std::string_view::npos) {
            uri += character;
        } else {
            uri += {'%', kDigits[byte / 16], kDigits[byte % 16]};
        }
    }
    return uri;
}

void SetBackgroundKey(const char* key, const std::string& value) {
    const std::array<const char*, 6> arguments{"gsettings", "set", "org.gnome.desktop.background", key, value.c_str()};
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char* const*>(arguments.data()), environ) ==
        0) {
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
}

}  // namespace

DisplayConnection::DisplayConnection() : m_open(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}

DisplayConnection::~DisplayConnection() {
    if (m_open) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

/// Which libraries make up the driver cannot be told, so all that are loaded stay.
void KeepGraphicsDriverLoaded() {
    std::vector<std::string> libraries;
    const auto note = [](dl_phdr_info* library, size_t /*size*/, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &libraries);
    for (const std::string& library : libraries) {
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

ScreenSize GetScreenSize() {
    const DisplayConnection display;
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(kPrimaryDisplay, &mode);
    return {mode.w, mode.h};
}

std::vector<DisplayMode> GetDisplayModes() {
    const DisplayConnection display;
    std::vector<DisplayMode> modes;
    for (int index = 0; index < SDL_GetNumDisplayModes(kPrimaryDisplay); ++index) {
        if (SDL_DisplayMode mode{}; SDL_GetDisplayMode(kPrimaryDisplay, index, &mode) == 0) {
            modes.push_back({mode.w, mode.h, BitsPerPixel(mode.format)});
        }
    }
    const ScreenSize screen = GetScreenSize();
    const bool fits = screen.width >= kScaledMode.width && screen.height >= kScaledMode.height;
    if (fits && std::ranges::find(modes, kScaledMode) == modes.end()) {
        modes.push_back(kScaledMode);
    }
    return modes;
}

void ShowMessageBox(const std::string& text, const std::string& caption, MessageKind kind) {
    const std::string title = CodePageToUtf8(caption);
    const std::string message = CodePageToUtf8(text);
    std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
    const DisplayConnection display;
    if (display.IsOpen() && ShowsWindows(SDL_GetCurrentVideoDriver())) {
        const EndingSignals signals;
        if (!IsQuitPending()) {
            SDL_ShowSimpleMessageBox(MessageBoxFlags(kind), title.c_str(), message.c_str(), nullptr);
        }
    }
}

std::string GetClipboardText() {
    const DisplayConnection display;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? Utf8ToCodePage(text.get()) : "";
}

void OpenAddress(const std::string& address) {
    if (!address.empty()) {
        SDL_OpenURL(address.c_str());
    }
}

void SetWallpaper(const std::filesystem::path& image) {
    for (const char* key : {"picture-uri", "picture-uri-dark"}) {
        SetBackgroundKey(key, FileUri(image));
    }
}

}  // namespace Platform

#ifdef __SANITIZE_ADDRESS__
/// The D-Bus library, which SDL loads with the display, loses a buffer when it looks for a session bus in vain.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}

/// The sanitizer can misread where a loaded driver keeps its thread-local data, and its leak check then crashes.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "intercept_tls_get_addr=0";
}
#endif
