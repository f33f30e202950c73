#pragma once

#include "engine/platform/graphics/PixelRect.h"

namespace Platform {

struct Pixel {
    bool operator==(const Pixel&) const = default;

    int x = 0, y = 0;
};

/// The game's screen scaled to fit a window, and centred in it.
struct Viewport {
    bool operator==(const Viewport&) const = default;

    PixelRect Picture() const;
    /// The game pixel that shows in a pixel of the window. A bar counts as the picture's edge; what lies outside the
    /// window stays outside the screen.
    Pixel ToScreen(Pixel inWindow) const;
    Pixel ToWindow(float x, float y) const;

    int screenWidth = 1, screenHeight = 1;
    int windowWidth = 1, windowHeight = 1;
};

}  // namespace Platform
