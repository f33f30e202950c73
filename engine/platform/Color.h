#pragma once

#include <cstdint>

#include "engine/platform/Numbers.h"

namespace Platform {

/// 0xAARRGGBB.
using Color = std::uint32_t;

inline constexpr Color kWhite = 0xFFFFFFFF;
inline constexpr Color kBlack = 0xFF000000;

constexpr unsigned AlphaOf(Color color) {
    return color >> 24;
}

constexpr Color WithAlpha(Color color, unsigned alpha) {
    return (alpha << 24) | (color & 0x00FFFFFF);
}

/// The colour with its alpha multiplied by the opacity and truncated.
constexpr Color Faded(Color color, float opacity) {
    return WithAlpha(color, static_cast<unsigned>(Clamp(static_cast<float>(AlphaOf(color)) * opacity, 0, 255)));
}

}  // namespace Platform
