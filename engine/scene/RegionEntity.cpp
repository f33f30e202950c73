/*
 * Builds a closed list of corners and tests points against it with exact integer areas. A point is
 * in a triangle if the three triangles it forms with the sides add up to the whole, and in the
 * region if the fan from each listed corner has such a triangle.
 */
#include "engine/scene/RegionEntity.h"

#include <cstdint>
#include <cstdlib>

#include "engine/platform/Numbers.h"
#include "engine/scene/EntityManager.h"

namespace {

using Orvane::Point;

/// Within it, three doubled areas add up in 64 bits.
constexpr float kCoordinateLimit = 1 << 29;

// Clamped before the conversion. Differences then stay within 2^30, their products within 2^60 and
// a doubled area within 2^61, so three of them stay below 2^63.
std::int64_t Whole(float coordinate) {
    return Platform::ToInt(Platform::Clamp(coordinate, -kCoordinateLimit, kCoordinateLimit));
}

std::int64_t DoubledArea(Point a, Point b, Point c) {
    return std::abs((Whole(b.x) - Whole(a.x)) * (Whole(c.y) - Whole(a.y)) -
                    (Whole(c.x) - Whole(a.x)) * (Whole(b.y) - Whole(a.y)));
}

// For (0,0), (4,0), (0,4) the doubled area is 16. The point (1,1) gives 8 + 4 + 4 = 16 and is
// inside; (4,4) gives 16 + 16 + 16 = 48 and is not. The comparison needs no tolerance, as the
// areas are integers.
bool TriangleContains(Point a, Point b, Point c, Point point) {
    return DoubledArea(a, b, c) == DoubledArea(point, b, c) + DoubledArea(a, point, c) + DoubledArea(a, b, point);
}

}  // namespace

void CRegionEntity::AddPoint(float x, float y) {
    if (m_points.empty()) {
        m_points.push_back({x, y});
        return;
    }
    // The second point closes the list, and later ones go in before the closing copy: A, then A B
    // A, then A B C A.
    if (m_points.size() == 1) {
        m_points.push_back(m_points.front());
    }
    m_points.insert(m_points.end() - 1, {x, y});
}

bool CRegionEntity::Intersect(float x, float y) const {
    for (size_t apex = 0; apex < m_points.size(); ++apex) {
        if (!FanCovers(apex, {x, y})) {
            return false;
        }
    }
    // An empty region contains nothing. Nor does a single point, whose fan has no triangles.
    return !m_points.empty();
}

bool CRegionEntity::FanCovers(size_t apex, Point point) const {
    const size_t count = m_points.size();
    // The indices wrap past the end: with four entries and apex 1, the pairs are 2-3, 3-0 and 0-1.
    for (size_t next = apex + 1; next < apex + count; ++next) {
        if (TriangleContains(m_points[apex], m_points[next % count], m_points[(next + 1) % count], point)) {
            return true;
        }
    }
    return false;
}

CRegionEntity* CreateRegionEntity() {
    return QuorFramework::CreateManaged<CRegionEntity>();
}
