/*
 * Draws filled rectangles, outlines and crosses through the 2D engine. CornersOf fixes one corner
 * order, on which both the quad and the rectangle outlines rely. Filling goes through a single
 * quad, everything else through separate lines at one shared depth.
 */
#include "engine/core/app/Drawing.h"

#include <algorithm>

#include "engine/platform/HGE.h"

namespace Orvane {
namespace {

constexpr Platform::Color kFillColor = 0xAA00000F;
constexpr float kLineDepth = 0.5f;
constexpr float kCrossArm = 10;

void DrawLine(Platform::Color color, Point from, Point to) {
    hgeRef()->Gfx_RenderLine(from.x, from.y, to.x, to.y, color, kLineDepth);
}

/// Clockwise from the top left.
std::array<Point, 4> CornersOf(const Rect& rect) {
    return {{{rect.x, rect.y}, {rect.Right(), rect.y}, {rect.Right(), rect.Bottom()}, {rect.x, rect.Bottom()}}};
}

}  // namespace

// Sets only x and y, so whatever else the vertices hold stays as the caller left it. Vertex 0 is
// the top left, and the rest follow clockwise.
void SetQuadRect(hgeQuad& quad, const Rect& rect) {
    const auto corners = CornersOf(rect);
    for (size_t i = 0; i < corners.size(); ++i) {
        quad.v[i].x = corners[i].x;
        quad.v[i].y = corners[i].y;
    }
}

void SetQuadColor(hgeQuad& quad, Platform::Color color) {
    for (hgeVertex& vertex : quad.v) {
        vertex.col = color;
    }
}

void FillRect(const Rect& rect) {
    hgeQuad quad;
    quad.blend = BLEND_COLORADD | BLEND_ALPHABLEND;
    SetQuadRect(quad, rect);
    SetQuadColor(quad, kFillColor);
    hgeRef()->Gfx_RenderQuad(quad);
}

void DrawRectOutline(Platform::Color color, const Rect& rect) {
    const auto [topLeft, topRight, bottomRight, bottomLeft] = CornersOf(rect);
    DrawLine(color, topLeft, topRight);
    DrawLine(color, bottomLeft, bottomRight);
    DrawLine(color, topLeft, bottomLeft);
    DrawLine(color, topRight, bottomRight);
}

// The corners are sorted first, so that width and height do not come out negative: x1 = 30 and x2
// = 10 give left 10 and width 20.
void DrawRectTransformed(Platform::Color color, const hgeRect& corners, const CTransform2D& transform) {
    const auto [left, right] = std::minmax(corners.x1, corners.x2);
    const auto [top, bottom] = std::minmax(corners.y1, corners.y2);
    const auto points = CornersOf({left, top, right - left, bottom - top});
    for (size_t i = 0; i < points.size(); ++i) {
        // Each corner is transformed before the lines are drawn, so the outline turns with the
        // transform. The modulo joins corner 3 back to corner 0.
        DrawLine(color, transform.Apply(points[i]), transform.Apply(points[(i + 1) % points.size()]));
    }
}

void DrawCross(Platform::Color color, float x, float y) {
    DrawLine(color, {x - kCrossArm, y - kCrossArm}, {x + kCrossArm, y + kCrossArm});
    DrawLine(color, {x - kCrossArm, y + kCrossArm}, {x + kCrossArm, y - kCrossArm});
}

}  // namespace Orvane
