#pragma once

#include <string>

namespace Platform {

/// The machine, as the log describes it. What cannot be found out is empty.
struct SystemInfo {
    std::string computerName;
    std::string operatingSystem;
    std::string language;
    std::string processor;
    std::string video;
    std::string memory;
};

/// Works before the game's window exists.
SystemInfo GetSystemInfo();

}  // namespace Platform
