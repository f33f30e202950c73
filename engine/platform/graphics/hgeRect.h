#pragma once

/// A rectangle given by two corners.
struct hgeRect {
    constexpr hgeRect() = default;
    constexpr hgeRect(float left, float top, float right, float bottom) : x1(left), y1(top), x2(right), y2(bottom) {}

    constexpr bool operator==(const hgeRect& other) const = default;

    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
