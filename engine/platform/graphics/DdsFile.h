#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/graphics/Image.h"

namespace Platform {

inline constexpr std::string_view kDdsSignature = "DDS ";

/// The largest level of a DDS file: DXT1, DXT3, DXT5 or uncompressed.
std::optional<Image> DecodeDds(std::string_view file);

}  // namespace Platform
