/*
 * Checks that an attribute has one value of one type at a time, and that a failed read leaves the
 * caller's variable alone.
 */
#include "engine/core/resources/AttributeMap.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

TEST(AttributeMapTest, GivesAValueBackOnlyAsTheTypeItWasLastSetAs) {
    AttributeMap attributes;
    attributes.SetIntValue(3, "size");
    // Replaces the int of the same name, so whole keeps its -1.
    attributes.SetFloatValue(2.5F, "size");

    int whole = -1;
    float number = -1;
    attributes.GetIntValue("size", whole);
    attributes.GetFloatValue("size", number);
    attributes.GetFloatValue("other", number);
    EXPECT_EQ(whole, -1);
    EXPECT_EQ(number, 2.5F);

    EXPECT_TRUE(attributes.HasValue("size"));
    attributes.RemoveValue("size");
    EXPECT_FALSE(attributes.HasValue("size"));
}

}  // namespace
}  // namespace Orvane
