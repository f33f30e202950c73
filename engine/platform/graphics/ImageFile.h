#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/graphics/Image.h"

namespace Platform {

/// Decodes the bytes of a PNG, JPEG, BMP, DIB, TGA or DDS file. Nothing if they are cut short, malformed or of an
/// absurd size, which is found out before any room is made for pixels.
std::optional<Image> DecodeImage(std::string_view file);

}  // namespace Platform
