#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/Color.h"

namespace Platform {

struct Image {
    static constexpr int kMaxSide = 8192;
    static constexpr int kMaxPixels = 4096 * 8192;

    /// Sizes come from files and scripts: ask before making an image.
    static constexpr bool IsSaneSize(std::int64_t columns, std::int64_t rows) {
        return columns > 0 && rows > 0 && columns <= kMaxSide && rows <= kMaxSide && columns * rows <= kMaxPixels;
    }

    /// Transparent.
    Image(int columns, int rows) : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows) {}

    Color& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Color& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    int width, height;
    std::vector<Color> pixels;  ///< Row by row, from the top.
};

}  // namespace Platform
