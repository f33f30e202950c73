#pragma once

namespace Orvane {

struct Point {
    float x = 0, y = 0;

    bool operator==(const Point&) const = default;
    bool IsZero() const { return *this == Point{}; }
};

/// Clockwise on screen for a positive angle.
Point RotateAbout(Point point, Point centre, float angle);

/// Only the zero rectangle is empty.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Rect&) const = default;
    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    bool IsEmpty() const { return *this == Rect{}; }
};

/// An empty operand places no limit.
Rect Intersection(const Rect& a, const Rect& b);
bool Overlaps(const Rect& a, const Rect& b);
Rect Union(const Rect& a, const Rect& b);

}  // namespace Orvane
