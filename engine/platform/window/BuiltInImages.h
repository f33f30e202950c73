#pragma once

#include <array>
#include <optional>

#include "engine/platform/Color.h"
#include "engine/platform/window/Viewport.h"

namespace Platform {

/// An icon or a cursor of the program's own.
struct BuiltInImage {
    static constexpr int kSize = 32;

    std::array<Color, kSize* kSize> pixels = {};
    Pixel hotSpot;
};

/// The numbers of hgeSystemCursor give cursors, and the others from 101 to 111 the lantern.
std::optional<BuiltInImage> DrawBuiltInImage(int number);

}  // namespace Platform
