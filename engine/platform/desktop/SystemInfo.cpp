/*
 * Gathers a description of the machine as text from uname, the locale, two files under /proc and
 * OpenGL. The Describe helpers do not depend on each other's results and give an empty string when
 * their source fails, so the other fields are still filled. The video text needs a current OpenGL
 * context: one that exists is used, else a hidden window and a context are made for the query and
 * destroyed after it.
 */
#include "engine/platform/desktop/SystemInfo.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <langinfo.h>
#include <sys/utsname.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>

#include "engine/platform/desktop/Desktop.h"

namespace Platform {
namespace {

constexpr double kKibibytesPerMebibyte = 1024;

/// The "name : value" lines of a file under /proc, up to the first empty line.
std::map<std::string, std::string> ReadFields(const char* path) {
    std::map<std::string, std::string> fields;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line) && !line.empty();) {
        if (const size_t colon = line.find(": "); colon != std::string::npos) {
            // The name ends at the first tab or colon, so "model name\t: X" is stored as "model
            // name" with the value "X". A repeated name keeps its last value.
            fields[line.substr(0, line.find_first_of("\t:"))] = line.substr(colon + 2);
        }
    }
    return fields;
}

std::string DescribeLanguage() {
    const locale_t locale = newlocale(LC_ADDRESS_MASK, "", nullptr);
    if (!locale) {
        return "";
    }
    // The text belongs to the locale object, so it is copied before that is freed.
    const std::string name = nl_langinfo_l(_NL_ADDRESS_LANG_NAME, locale);
    freelocale(locale);
    // The C locale names no language.
    return name.empty() ? "English" : name;
}

std::string DescribeProcessor() {
    auto fields = ReadFields("/proc/cpuinfo");
    if (fields.empty()) {
        return "";
    }
    // atoi drops the fraction, so "2400.123" becomes 2400. A field that is missing reads as an
    // empty string and gives 0.
    const std::string megahertz = std::to_string(std::atoi(fields["cpu MHz"].c_str()));
    return fields["vendor_id"] + ", " + fields["model name"] + ", ~" + megahertz + " Mhz";
}

std::string DescribeMemory() {
    auto fields = ReadFields("/proc/meminfo");
    if (fields.empty()) {
        return "";
    }
    const auto mebibytes = [&fields](const char* name) {
        // atof skips the padding before the number and stops at the unit, so "  2048000 kB" gives
        // 2000.0. A missing field counts as 0.
        return std::atof(fields[name].c_str()) / kKibibytesPerMebibyte;
    };
    const double total = mebibytes("MemTotal");
    const double available = mebibytes("MemAvailable");
    std::array<char, 256> text{};
    std::snprintf(text.data(), text.size(), "physical %.1f mb (available %.1f mb), virtual %.1f mb (available %.1f mb)",
                  total, available, total + mebibytes("SwapTotal"), available + mebibytes("SwapFree"));
    return text.data();
}

/// Four numbers from what follows OpenGL's own version, as in "4.5 (Core Profile) Mesa 22.3.6".
std::string DriverVersion(const std::string& glVersion) {
    // Starting at the first space skips OpenGL's own version: the example above gives 22.3.6.0.
    // Without a space nothing is found, and the numbers are read from the start of the text.
    const size_t start = glVersion.find_first_of("0123456789", glVersion.find(' '));
    int major = 0, minor = 0, patch = 0, build = 0;
    std::sscanf(&glVersion[start == std::string::npos ? 0 : start], "%5d.%5d.%5d.%5d", &major, &minor, &patch, &build);
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch) + "." +
           std::to_string(build);
}

/// Goes round libepoxy, which would keep the addresses for the game's own context.
std::string DescribeCurrentContext() {
    // The lookup and the calls below need a context that is current on this thread, which
    // DescribeVideo sees to.
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto getInteger = reinterpret_cast<decltype(&glGetIntegerv)>(SDL_GL_GetProcAddress("glGetIntegerv"));
    if (!getString || !getInteger) {
        return "";
    }
    const auto text = [getString](GLenum name) -> std::string {
        const GLubyte* value = getString(name);
        return value ? reinterpret_cast<const char*>(value) : "";
    };
    GLint textures = 0;
    getInteger(GL_MAX_TEXTURE_IMAGE_UNITS, &textures);
    return text(GL_RENDERER) + ", D3D Driver: " + text(GL_VENDOR) + ", Version: " + DriverVersion(text(GL_VERSION)) +
           ", MaxSimultaneousTextures: " + std::to_string(textures);
}

std::string DescribeVideo() {
    const DisplayConnection display;
    if (!display.IsOpen()) {
        return "";
    }
    if (SDL_GL_GetCurrentContext()) {
        return DescribeCurrentContext();
    }
    const std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
        SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN), &SDL_DestroyWindow);
    // Declared after the window, so that it is destroyed first, while its window still exists.
    const std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context(SDL_GL_CreateContext(window.get()),
                                                                         &SDL_GL_DeleteContext);
    KeepGraphicsDriverLoaded();
    return context ? DescribeCurrentContext() : "";
}

}  // namespace

SystemInfo GetSystemInfo() {
    utsname system{};
    const bool known = uname(&system) == 0;
    // When uname fails, the zeroed structure gives an empty computer name, while the operating
    // system reads "Unknown".
    return {
        .computerName = system.nodename,
        .operatingSystem =
            known ? std::string(system.sysname) + " " + system.release + " " + system.machine : "Unknown",
        .language = DescribeLanguage(),
        .processor = DescribeProcessor(),
        .video = DescribeVideo(),
        .memory = DescribeMemory(),
    };
}

}  // namespace Platform
