#pragma once

#include <memory>

#include "engine/platform/resources/hgeFont.h"

namespace Platform {

inline constexpr const char* kSystemFontName = "SystemFont";

/// The font that is built into the program: code page 1251 from the space upwards, 32 pixels high.
std::unique_ptr<hgeFont> MakeSystemFont();

}  // namespace Platform
