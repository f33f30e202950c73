#pragma once

#include <array>
#include <cstdint>

#include "engine/platform/Color.h"

/// Names a texture; 0 is none. A number is never reused, and what is drawn with a freed texture does not show.
using HTEXTURE = std::uint32_t;

/// Bits of the blend word.
inline constexpr int BLEND_COLORADD = 0x1;
inline constexpr int BLEND_ALPHABLEND = 0x2;
inline constexpr int BLEND_ZWRITE = 0x4;
inline constexpr int BLEND_DEFAULT = BLEND_ALPHABLEND;

/// The value is the number of vertices.
enum hgePrimitive { HGEPRIM_LINES = 2, HGEPRIM_TRIPLES = 3, HGEPRIM_QUADS = 4 };

struct hgeVertex {
    float x = 0, y = 0, z = 0;
    Platform::Color col = 0;
    float tx = 0, ty = 0;
    float tx2 = 0, ty2 = 0;  ///< On the mask.
};

struct hgeTriple {
    std::array<hgeVertex, 3> v;
    HTEXTURE tex = 0;
    int blend = BLEND_DEFAULT;
};

struct hgeQuad {
    std::array<hgeVertex, 4> v;  ///< Clockwise from the top left.
    HTEXTURE tex = 0;
    int blend = BLEND_DEFAULT;
    HTEXTURE tex2 = 0;  ///< The mask.
    float maskOffsetX = 0, maskOffsetY = 0;
    float maskScaleX = 1, maskScaleY = 1;
};
