#pragma once

#include <cstddef>

#include "engine/platform/graphics/PixelRect.h"

namespace QuorFramework {

/// How a movie's frames lie in memory: the Y, Cb and Cr planes one after another, a byte a sample, from the top row.
struct FrameFormat {
    static constexpr int kMaxSide = 4096;

    int ChromaWidth() const { return width >> chromaShiftX; }
    int ChromaHeight() const { return height >> chromaShiftY; }
    size_t LumaBytes() const { return static_cast<size_t>(width) * height; }
    size_t ChromaBytes() const { return static_cast<size_t>(ChromaWidth()) * ChromaHeight(); }
    size_t Bytes() const { return LumaBytes() + 2 * ChromaBytes(); }

    /// Even, and at most kMaxSide.
    int width = 0, height = 0;
    /// 1 where two pixels share a chroma sample, else 0.
    int chromaShiftX = 0, chromaShiftY = 0;
    /// The part that is meant to be seen.
    Platform::PixelRect picture;
};

}  // namespace QuorFramework
