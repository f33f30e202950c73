#pragma once

#include <cstdint>

#include "engine/media/movie/FrameFormat.h"
#include "engine/platform/Color.h"

namespace QuorFramework {

/// Turns the picture of a frame (BT.601, video range) into opaque colours, in rows that are `pitch` texels apart.
void ConvertPicture(const FrameFormat& format, const std::uint8_t* planes, Platform::Color* texels, int pitch);

}  // namespace QuorFramework
