/*
 * Builds a font from strings of pen strokes. DrawGlyphs turns each string into segments, shades
 * the pixels near them in a 512 by 512 texture, and writes a line of text that gives the glyph's
 * code and its cell. The font is then made from that text and the texture.
 */
#include "engine/platform/resources/SystemFont.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/resources/SystemFontStrokes.h"

namespace Platform {
namespace {

constexpr int kTextureSize = 512;
constexpr int kGlyphHeight = 32;
constexpr int kMinGlyphWidth = 10;
constexpr int kGap = 1;
// Coordinates are single hexadecimal digits, so they reach from 0 to 15 * 2 = 30 pixels.
constexpr int kPixelsPerStep = 2;
constexpr int kSideMargins = 7;
/// Centred on the border between two pixels, the pen fills just those two.
constexpr int kPenRadius = 1;
constexpr int kHexadecimal = 16;

struct Pixel {
    int x = 0, y = 0;
};

struct Segment {
    Pixel from, to;
};

Pixel ToPixel(std::string_view point) {
    const auto step = [](const char& digit) {
        int value = 0;
        std::from_chars(&digit, &digit + 1, value, kHexadecimal);
        return value * kPixelsPerStep;
    };
    return {step(point[0]), step(point[1])};
}

/// Each point ends a segment. That of a stroke's first point has no length, and so draws a dot.
std::vector<Segment> ToSegments(std::string_view strokes) {
    std::vector<Segment> segments;
    // A point is two digits, x and then y, and a space before it lifts the pen. "00F0 0F" gives a
    // dot at (0, 0), a line from there to (30, 0), and a dot at (0, 30).
    for (size_t i = 0; i < strokes.size(); i += 2) {
        const bool lifted = strokes[i] == ' ';
        i += lifted ? 1 : 0;
        const Pixel to = ToPixel(strokes.substr(i));
        segments.push_back({lifted || segments.empty() ? to : segments.back().to, to});
    }
    return segments;
}

float Distance(Pixel pixel, const Segment& segment) {
    // The half moves from the pixel's corner to its centre.
    const float x = static_cast<float>(pixel.x - segment.from.x) + 0.5F;
    const float y = static_cast<float>(pixel.y - segment.from.y) + 0.5F;
    const auto runX = static_cast<float>(segment.to.x - segment.from.x);
    const auto runY = static_cast<float>(segment.to.y - segment.from.y);
    // The place of the nearest point along the segment, from 0 to 1. The lower bound of 1 avoids 0
    // / 0 for a dot; a real segment is at least 2 pixels long, so its squared length is not
    // affected.
    const float along = Clamp((x * runX + y * runY) / std::max(runX * runX + runY * runY, 1.0F), 0, 1);
    return std::hypot(x - along * runX, y - along * runY);
}

void DrawSegment(Color* origin, const Segment& segment) {
    const auto [left, right] = std::minmax(segment.from.x, segment.to.x);
    const auto [top, bottom] = std::minmax(segment.from.y, segment.to.y);
    for (int y = top - kPenRadius; y < bottom + kPenRadius; ++y) {
        for (int x = left - kPenRadius; x < right + kPenRadius; ++x) {
            // A pixel centre 0.5 from the line gets a coverage of 1, and one 1.5 away gets 0.
            const float coverage = kPenRadius + 0.5F - Distance({x, y}, segment);
            Color& texel = origin[y * kTextureSize + x];
            // Strokes that cross keep the stronger of the two coverages; adding them up would make
            // the joints heavier.
            texel = std::max(texel, Faded(kWhite, coverage));
        }
    }
}

std::string GlyphLine(int code, Pixel corner, int width) {
    // Exactly two digits, which holds for the codes from 0x20 to 0xFF.
    char digits[2];
    std::to_chars(std::begin(digits), std::end(digits), code, kHexadecimal);
    std::string line = "Char=" + std::string(digits, sizeof digits);
    for (const int number : {corner.x, corner.y, width, kGlyphHeight, -1, -1}) {
        line += ',';
        line += std::to_string(number);
    }
    return line + '\n';
}

/// Draws the glyphs in rows, and returns the lines that describe them.
std::string DrawGlyphs(Color* texels) {
    // Clear white, so that filtering leaves no dark fringe.
    std::fill_n(texels, kTextureSize * kTextureSize, WithAlpha(kWhite, 0));
    std::string lines;
    Pixel corner{kGap, kGap};
    // The strings carry no codes: their order in the table sets them, counting up from the space.
    int code = ' ';
    for (const std::string_view strokes : kSystemFontStrokes) {
        const std::vector<Segment> segments = ToSegments(strokes);
        int extent = 0;
        for (const Segment& segment : segments) {
            extent = std::max(extent, segment.to.x);
        }
        // An extent of 20 gives a width of 27 and a left offset of 3, and the empty extent of 0
        // gives the minimum of 10.
        const int width = std::max(extent + kSideMargins, kMinGlyphWidth);
        if (corner.x + width + kGap > kTextureSize) {
            corner = {kGap, corner.y + kGlyphHeight + kGap};
        }
        // Moved down by the pen's radius, so strokes from y = 0 to y = 30 fill rows 0 to 31 of the
        // cell and never touch its neighbours.
        Color* origin = texels + (corner.y + kPenRadius) * kTextureSize + corner.x + (width - extent) / 2;
        for (const Segment& segment : segments) {
            DrawSegment(origin, segment);
        }
        lines += GlyphLine(code++, corner, width);
        corner.x += width + kGap;
    }
    return lines;
}

}  // namespace

std::unique_ptr<hgeFont> MakeSystemFont() {
    const hgeRef hge;
    const HTEXTURE texture = hge->Texture_Create(kTextureSize, kTextureSize);
    std::string description = "[HGEFONT]\n";
    if (Color* texels = hge->Texture_Lock(texture, false)) {
        description += DrawGlyphs(texels);
        hge->Texture_Unlock(texture);
    }
    return std::make_unique<hgeFont>(description, kSystemFontName, texture);
}

}  // namespace Platform
