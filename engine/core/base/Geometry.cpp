/*
 * Plain geometry on values, without shared state; the rectangle functions treat the all-zero
 * rectangle as absent rather than as an area.
 */
#include "engine/core/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace Orvane {

// The angle is in radians. With y growing downwards, (1, 0) turned by a quarter about the origin
// lands on (0, 1), below it.
Point RotateAbout(Point point, Point centre, float angle) {
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    const float dx = point.x - centre.x;
    const float dy = point.y - centre.y;
    return {centre.x + cosine * dx - sine * dy, centre.y + cosine * dy + sine * dx};
}

Rect Intersection(const Rect& a, const Rect& b) {
    if (a.IsEmpty() || b.IsEmpty()) {
        return a.IsEmpty() ? b : a;
    }
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const Rect overlap{left, top, std::min(a.Right(), b.Right()) - left, std::min(a.Bottom(), b.Bottom()) - top};
    // Rectangles that merely touch, such as x 0 to 10 and 10 to 20, give width 0 and must become
    // the zero rectangle, or IsEmpty would be false.
    return overlap.width > 0 && overlap.height > 0 ? overlap : Rect{};
}

bool Overlaps(const Rect& a, const Rect& b) {
    return !Intersection(a, b).IsEmpty();
}

Rect Union(const Rect& a, const Rect& b) {
    if (a.IsEmpty() || b.IsEmpty()) {
        return a.IsEmpty() ? b : a;
    }
    const float left = std::min(a.x, b.x);
    const float top = std::min(a.y, b.y);
    return {left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
}

}  // namespace Orvane
