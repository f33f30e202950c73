#pragma once

#include <string>

#include "engine/platform/graphics/Image.h"

namespace QuorFramework {

/// The bytes of an uncompressed 32-bit BMP file.
std::string EncodeBmp(const Platform::Image& image);

}  // namespace QuorFramework
