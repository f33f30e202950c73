/*
 * Composes affine maps by appending: Multiply folds the next map in after the present one, and the
 * moves, scalings and turns are built on it.
 */
#include "engine/core/base/Transform2D.h"

#include <cmath>

namespace Orvane {

CTransform2D CTransform2D::Placement(Point pivot, Point scale, float angle, Point position) {
    return CTransform2D()
        .Translate(-pivot.x, -pivot.y)
        .Scale(scale.x, scale.y)
        .Rotate(angle)
        .Translate(position.x, position.y);
}

CTransform2D& CTransform2D::Multiply(const CTransform2D& next) {
    // The old offset goes through the whole next map, so scaling by 2 after a move of 3 gives an
    // offset of 6.
    const Point origin = next.Apply({tx, ty});
    return *this = {a * next.a + b * next.c,
                    a * next.b + b * next.d,
                    c * next.a + d * next.c,
                    c * next.b + d * next.d,
                    origin.x,
                    origin.y};
}

CTransform2D& CTransform2D::Rotate(float angle) {
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    // The angle is in radians; a quarter turn takes (1, 0) to (0, 1).
    return Multiply({cosine, sine, -sine, cosine, 0, 0});
}

void CTransform2D::ApplyToQuad(hgeQuad& quad) const {
    for (hgeVertex& vertex : quad.v) {
        const Point mapped = Apply({vertex.x, vertex.y});
        vertex.x = mapped.x;
        vertex.y = mapped.y;
    }
}

}  // namespace Orvane
