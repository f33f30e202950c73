/*
 * Checks that a vector's own angle has a sign, that the angle between two has none, and that a
 * zero vector gives 0, not NaN.
 */
#include "engine/platform/graphics/hgeVector.h"

#include <gtest/gtest.h>

#include "engine/platform/Numbers.h"

namespace {

using Platform::kPi;

TEST(hgeVector, ItsOwnAngleIsSignedAndTheAngleToAnotherIsNot) {
    const hgeVector up(0, -2);
    const hgeVector right(5, 0);
    EXPECT_FLOAT_EQ(up.Angle(), -kPi / 2);
    EXPECT_FLOAT_EQ(up.Angle(&right), kPi / 2);
    EXPECT_FLOAT_EQ(right.Angle(&up), kPi / 2);
    EXPECT_EQ(hgeVector().Angle(&right), 0);
}

}  // namespace
