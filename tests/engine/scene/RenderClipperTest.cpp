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
    EXPECT_THAT(drawWithin(), ElementsAre(kBlack, kBlack, kRed, kRed, kRed));
    clipper.ResetClippingRect();
    EXPECT_THAT(drawWithin(), ElementsAre(kBlack, kRed, kRed, kBlack, kBlack));
    clipper.SetClippingRect(0, 0, 1, 1);
    clipper.AssignClippingRect(Orvane::CRenderClipper());
    EXPECT_THAT(drawWithin(), ElementsAre(kBlack, kRed, kRed, kBlack, kBlack));
}

}  // namespace
