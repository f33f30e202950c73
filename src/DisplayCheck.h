#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/desktop/Desktop.h"

/// What the display check asks of the desktop.
struct Display {
    std::function<Platform::ScreenSize()> getSize = &Platform::GetScreenSize;
    std::function<std::vector<Platform::DisplayMode>()> getModes = &Platform::GetDisplayModes;
    std::function<void(const std::string& text, const std::string& caption, Platform::MessageKind)> showMessage =
        &Platform::ShowMessageBox;
};

bool IsPortraitDisplay(const Display& display = {});

/// Only that very size, at 32 bits a pixel, counts.
bool HasDisplayMode(int width, int height, const Display& display = {});

/// On false the player has been told why.
bool CheckDisplayMode(int width, int height, const Display& display = {});
