/*
 * Checks the hit test of a polygon, for ordinary points and for coordinates far beyond the range
 * of an integer.
 */
#include "engine/scene/RegionEntity.h"

#include "tests/engine/scene/SceneTest.h"

namespace {

using Orvane::Point;
using RegionEntityTest = Testing::SceneTest;

TEST_F(RegionEntityTest, ThePolygonStaysClosedAndItsEdgesCount) {
    CRegionEntity* region = CreateRegionEntity();
    EXPECT_FALSE(region->Intersect(0, 0));
    for (const Point point : {Point{0, 0}, {10, 0}, {10, 10}, {0, 10}}) {
        region->AddPoint(point.x, point.y);
    }
    // The first point is repeated at the end, so four corners give five points.
    EXPECT_EQ(region->GetPoints(), (std::vector<Point>{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}));
    // Points are cut to whole numbers towards zero and the edge belongs to the region, so 10.9
    // counts as 10 and -0.9 as 0, but 11 and -1 are outside.
    for (const Point inside : {Point{5, 5}, {10, 5}, {10.9F, 10.9F}, {-0.9F, 3}}) {
        EXPECT_TRUE(region->Intersect(inside.x, inside.y)) << inside.x << ", " << inside.y;
    }
    for (const Point outside : {Point{15, 5}, {11, 0}, {-1, -1}, {5, 11}}) {
        EXPECT_FALSE(region->Intersect(outside.x, outside.y)) << outside.x << ", " << outside.y;
    }
}

TEST_F(RegionEntityTest, HugeCoordinatesDoNotOverflow) {
    Lua("r = CreateRegionEntity() r:AddPoint(-1e30, -1e30) r:AddPoint(1 / 0, -1e30) r:AddPoint(1e30, 1e30)");
    EXPECT_EQ(Eval("r:Intersect(5, 0), r:Intersect(0, 5), r:Intersect(-1 / 0, 1 / 0)"), "true false false");
}

}  // namespace
