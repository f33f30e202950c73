#pragma once

#include <vector>

#include "engine/core/base/Geometry.h"
#include "engine/scene/Entity.h"

/// A polygon to test points against. Where the entity stands plays no part.
class CRegionEntity : public QuorFramework::CEntity {
public:
    void AddPoint(float x, float y);
    /// From two points on, the list ends with a copy of the first.
    const std::vector<Orvane::Point>& GetPoints() const { return m_points; }

    /// In whole pixels, edges included: whether the fan of triangles from every corner covers the point.
    /// For a concave polygon that is not quite its inside; content is laid out to suit.
    bool Intersect(float x, float y) const;

private:
    bool FanCovers(size_t apex, Orvane::Point point) const;

    std::vector<Orvane::Point> m_points;
};

/// The manager owns it.
CRegionEntity* CreateRegionEntity();
