#pragma once

#include <string>

#include "tests/support/Sandbox.h"

namespace Testing {

inline constexpr int kBlockGlyphWidth = 10;
inline constexpr int kBlockGlyphHeight = 20;

/// Writes a font and its image, in which every glyph but the space is a solid white block that advances by its width.
void WriteBlockFont(const Sandbox& sandbox, const std::string& path);

}  // namespace Testing
