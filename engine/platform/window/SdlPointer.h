#pragma once

#include "engine/platform/window/Viewport.h"

struct SDL_Window;

namespace Platform {

struct PointerPlace {
    Pixel onDesktop;
    /// From the corner of the window's client area; outside it as well.
    Pixel inWindow;
};

/// Asks the desktop itself. SDL answers from the last input it saw, which misses a window that moved under a still
/// pointer and a pointer that another program has set.
PointerPlace QueryPointer(SDL_Window* window);

}  // namespace Platform
