#pragma once

#include <functional>
#include <string>

#include "engine/platform/Color.h"

namespace Testing {

using Painter = std::function<Platform::Color(int x, int y)>;

/// The bytes of a PNG file with an alpha channel.
std::string MakePng(int width, int height, const Painter& paint);
std::string MakePng(int width, int height, Platform::Color color);

/// The bytes of a JPEG file of the best quality. Even flat colours may come back a step or two off.
std::string MakeJpeg(int width, int height, const Painter& paint);
std::string MakeJpeg(int width, int height, Platform::Color color);

/// The bytes of a 24-bit BMP file.
std::string MakeBmp(int width, int height, const Painter& paint);

}  // namespace Testing
