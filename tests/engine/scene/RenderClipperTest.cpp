/*
 * Draws a red square under a clipping rectangle and reads single pixels, to tell whether the
 * clipper's own rectangle, an outer one or none was in force.
 */
#include "engine/scene/RenderClipper.h"

#include "engine/platform/graphics/hgeSprite.h"
#include "tests/engine/scene/SceneTest.h"

namespace {

using testing::ElementsAre;
using RenderClipperTest = Testing::SceneTest;

TEST_F(RenderClipperTest, OnlyAnEnabledClipperTouchesTheClipping) {
    hgeSprite cover(0, 0, 0, 100, 100);
    cover.SetColor(kRed);
    Orvane::CRenderClipper clipper;
    const auto drawWithin = [&] {
        Draw([&] {
            // An outer clipping of pixels 10 to 29 is set first, so that a disabled clipper can be
            // seen to leave it alone.
            Hge().Gfx_SetClipping(10, 10, 20, 20);
            clipper.ApplyClipping();
            cover.Render(0, 0);
            clipper.RestoreClipping();
            cover.Render(50, 0);
            Hge().Gfx_SetClipping();
        });
        return std::array{Pixel(9, 10), Pixel(10, 10), Pixel(29, 29), Pixel(30, 29), Pixel(60, 10)};
    };

    clipper.SetClippingRect(20.7F, 0.2F, 30.9F, 50.5F);
    // An enabled clipper replaces the outer rectangle: x = 30 is drawn though it lies outside
    // that. Restoring then lifts all clipping, so the second square shows at x = 60.
    EXPECT_THAT(drawWithin(), ElementsAre(kBlack, kBlack, kRed, kRed, kRed));
    clipper.ResetClippingRect();
    EXPECT_THAT(drawWithin(), ElementsAre(kBlack, kRed, kRed, kBlack, kBlack));
    clipper.SetClippingRect(0, 0, 1, 1);
    // Assigning from a clipper without a rectangle disables this one.
    clipper.AssignClippingRect(Orvane::CRenderClipper());
    EXPECT_THAT(drawWithin(), ElementsAre(kBlack, kRed, kRed, kBlack, kBlack));
}

TEST_F(RenderClipperTest, ItCutsItsRectangleDownToWholePixels) {
    hgeSprite cover(0, 0, 0, 100, 100);
    cover.SetColor(kRed);
    Orvane::CRenderClipper clipper;
    // To (10, 20, 30, 10): rounding would give (11, 21, 31, 11).
    clipper.SetClippingRect(10.7F, 20.6F, 30.9F, 10.7F);
    Draw([&] {
        clipper.ApplyClipping();
        cover.Render(0, 0);
        clipper.RestoreClipping();
    });
    EXPECT_THAT((std::array{Pixel(10, 20), Pixel(39, 29), Pixel(40, 25), Pixel(20, 30)}),
                ElementsAre(kRed, kRed, kBlack, kBlack));
}

}  // namespace
