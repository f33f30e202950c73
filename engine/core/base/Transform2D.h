#pragma once

#include "engine/core/base/Geometry.h"
#include "engine/platform/Primitives.h"

namespace Orvane {

/// Maps (x, y) to (x·a + y·c + tx, x·b + y·d + ty). Each operation is applied after what the transform did so far.
struct CTransform2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Puts the pivot at the position, scaled and then turned about it.
    static CTransform2D Placement(Point pivot, Point scale, float angle, Point position);

    CTransform2D& Multiply(const CTransform2D& next);
    CTransform2D& Translate(float x, float y) { return Multiply({1, 0, 0, 1, x, y}); }
    CTransform2D& Scale(float x, float y) { return Multiply({x, 0, 0, y, 0, 0}); }
    CTransform2D& Rotate(float angle);

    Point Apply(Point point) const { return {point.x * a + point.y * c + tx, point.x * b + point.y * d + ty}; }
    void ApplyToQuad(hgeQuad& quad) const;
};

}  // namespace Orvane
