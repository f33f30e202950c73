/*
 * Feeds the display check three invented displays and compares its verdict, the message it shows
 * and whether it asked for modes. No real screen is needed, since the check sees the display
 * through the three callbacks given here.
 */
#include "src/DisplayCheck.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayCheckTest, OnlyALandscapeDisplayWithTheVeryModePasses) {
    const std::string wrongMode = "Initialization fail.: The application requires screen resolution 1024 x 768.";
    const struct {
        Platform::ScreenSize size;
        std::vector<Platform::DisplayMode> modes;
        std::string message;
        // A portrait desktop is refused by its size alone, before the modes are asked for.
        bool asksForModes = true;
    } cases[] = {
        {{1024, 1024}, {{800, 600, 32}, {1024, 768, 32}}, ""},
        {{768, 1024}, {{1024, 768, 32}}, "Portrait Mode: The game cannot be run in Portrait mode.", false},
        {{1280, 1024}, {{1024, 768, 16}, {1280, 1024, 32}}, wrongMode},
    };
    for (const auto& each : cases) {
        std::string shown;
        bool askedForModes = false;
        const Display display{[&] { return each.size; },
                              [&] {
                                  askedForModes = true;
                                  return each.modes;
                              },
                              [&](auto& text, auto& caption, auto) { shown += caption + ": " + text; }};

        // An empty message stands for a pass. At 1280 x 1024 the 1024 x 768 mode exists with 16
        // bits alone, so that case fails.
        EXPECT_EQ(CheckDisplayMode(1024, 768, display), each.message.empty());
        EXPECT_EQ(shown, each.message);
        EXPECT_EQ(askedForModes, each.asksForModes);
    }
}

}  // namespace
