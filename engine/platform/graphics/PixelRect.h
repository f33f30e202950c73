#pragma once

namespace Platform {

/// Whole pixels, counted from the top left.
struct PixelRect {
    bool operator==(const PixelRect&) const = default;

    int x = 0, y = 0, width = 0, height = 0;
};

}  // namespace Platform
