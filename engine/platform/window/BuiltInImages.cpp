/*
 * Paints small icons and cursors from lists of strokes. DrawBuiltInImage picks the list and, for
 * an arrow, the angle; Paint then visits each pixel and asks ColorAt for the colour at its middle.
 * ColorAt lays the strokes over one another in list order, each weighted by its distance from the
 * point. Nothing is kept between calls, so each one paints afresh.
 */
#include "engine/platform/window/BuiltInImages.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/platform/HGE.h"

namespace Platform {
namespace {

constexpr int kFirstNumber = 101, kLastNumber = 111;

constexpr Color kInk = 0xFF2A1A0E;
constexpr Color kBrass = 0xFFE8B84A;
constexpr Color kWood = 0xFF9A5B2C;
constexpr Color kLens = 0x60BFE6FF;
constexpr Color kGlow = 0xFFF08A24;
constexpr Color kFlame = 0xFFFFF4C0;

/// A line with round ends, measured from the image's middle. It replaces what lies under it.
struct Stroke {
    // Two equal ends make a disc. The y axis points down, as the rows do.
    float x1, y1, x2, y2;
    float radius;
    Color color;
};

constexpr Stroke kLantern[] = {
    {0, -11, 0, -11, 4.5f, kInk},      {0, -11, 0, -11, 3.5f, kBrass},
    {0, -11, 0, -11, 1.8f, 0},         {0, 1, 0, 5, 10, kInk},
    {0, 1, 0, 5, 9, kBrass},           {0, 1, 0, 5, 7.3f, kGlow},
    {0, 4.5f, 0, 4.5f, 3, kFlame},     {0, -1, 0, 4, 1.4f, kFlame},
    {-6, -6.5f, 6, -6.5f, 2.7f, kInk}, {-6, -6.5f, 6, -6.5f, 1.7f, kBrass},
    {-7, 13, 7, 13, 2.7f, kInk},       {-7, 13, 7, 13, 1.7f, kBrass},
};

constexpr Stroke kGlass[] = {
    {2, 2, 12, 12, 3.4f, kInk},           {2, 2, 12, 12, 2.2f, kWood},  {-5, -5, -5, -5, 10.5f, kInk},
    {-5, -5, -5, -5, 9.4f, kBrass},       {-5, -5, -5, -5, 7.4f, kInk}, {-5, -5, -5, -5, 6.6f, kLens},
    {-9, -6.5f, -6.5f, -9, 0.9f, kWhite},
};
// The lens is centred on (-5, -5) from the middle at 16, which is pixel 11.
constexpr Pixel kGlassHotSpot = {11, 11};

/// Points up.
constexpr Stroke kArrow[] = {
    {0, -11, 0, 11, 3.8f, kInk},   {0, -11, -8, -2, 3.8f, kInk},   {0, -11, 8, -2, 3.8f, kInk},
    {0, -11, 0, 11, 2.5f, kBrass}, {0, -11, -8, -2, 2.5f, kBrass}, {0, -11, 8, -2, 2.5f, kBrass},
};
constexpr Pixel kMiddle = {BuiltInImage::kSize / 2, BuiltInImage::kSize / 2};

// The place in this list gives the angle in eighths of a turn, so the order must stay clockwise
// from up: DoorRight, at index 2, is a quarter turn.
constexpr std::array kArrowsClockwise = {
    hgeSystemCursor::DoorUp,        hgeSystemCursor::DoorRightUp, hgeSystemCursor::DoorRight,
    hgeSystemCursor::DoorRightDown, hgeSystemCursor::DoorDown,    hgeSystemCursor::DoorLeftDown,
    hgeSystemCursor::DoorLeft,      hgeSystemCursor::DoorLeftUp,
};

float DistanceTo(const Stroke& stroke, float x, float y) {
    const float dx = stroke.x2 - stroke.x1, dy = stroke.y2 - stroke.y1;
    // A disc has length 0; the floor of 1 keeps the division below from being by zero, and along
    // comes out as 0.
    const float lengthSquared = std::max(dx * dx + dy * dy, 1.0f);
    const float along = Clamp(((x - stroke.x1) * dx + (y - stroke.y1) * dy) / lengthSquared, 0, 1);
    // Negative inside the stroke, zero on its edge.
    return std::hypot(x - stroke.x1 - along * dx, y - stroke.y1 - along * dy) - stroke.radius;
}

Color Mix(Color from, Color to, float share) {
    Color mixed = 0;
    for (const int shift : {0, 8, 16, 24}) {
        // Each of the four channels, alpha among them, is blended by itself. Half way from 0 to
        // 255 is 127.5, which rounds to 128.
        mixed |= static_cast<Color>(std::lround(std::lerp(from >> shift & 0xFF, to >> shift & 0xFF, share))) << shift;
    }
    return mixed;
}

Color ColorAt(std::span<const Stroke> strokes, float x, float y) {
    Color color = 0;
    for (const Stroke& stroke : strokes) {
        // The edge is softened over one pixel: a distance of -0.5 covers fully, 0 covers half and
        // 0.5 not at all.
        color = Mix(color, stroke.color, Clamp(0.5f - DistanceTo(stroke, x, y), 0, 1));
    }
    return color;
}

// The angle turns the drawing but not the hot spot, so a turned image needs its hot spot in the
// middle.
BuiltInImage Paint(std::span<const Stroke> strokes, Pixel hotSpot, float angle = 0) {
    BuiltInImage image{.hotSpot = hotSpot};
    const float cosine = std::cos(angle), sine = std::sin(angle);
    for (int row = 0; row < BuiltInImage::kSize; ++row) {
        for (int column = 0; column < BuiltInImage::kSize; ++column) {
            const float x = column + 0.5f - kMiddle.x, y = row + 0.5f - kMiddle.y;
            // The point is turned back instead of turning every stroke forward. At a quarter turn
            // the point (11, 0) looks up (0, -11), the arrow's tip, so the arrow points right.
            image.pixels[row * BuiltInImage::kSize + column] =
                ColorAt(strokes, x * cosine + y * sine, y * cosine - x * sine);
        }
    }
    return image;
}

}  // namespace

std::optional<BuiltInImage> DrawBuiltInImage(int number) {
    if (number < kFirstNumber || number > kLastNumber) {
        return std::nullopt;
    }
    const auto cursor = static_cast<hgeSystemCursor>(number);
    if (const auto* arrow = std::ranges::find(kArrowsClockwise, cursor); arrow != kArrowsClockwise.end()) {
        return Paint(kArrow, kMiddle, kTwoPi * (arrow - kArrowsClockwise.begin()) / kArrowsClockwise.size());
    }
    return cursor == hgeSystemCursor::Glass ? Paint(kGlass, kGlassHotSpot) : Paint(kLantern, kMiddle);
}

}  // namespace Platform
