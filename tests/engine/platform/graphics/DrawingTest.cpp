/*
 * Draws small scenes and compares the pixels that come out, mostly as strings with one letter for
 * each pixel. A test paints a texture from letters, draws it in a callback and reads the top left
 * corner back in the same letters, so input and expectation can be laid side by side. Blending is
 * compared by number instead, with a small tolerance. Most tests share one fixture with an open
 * screen, while those that need another size or a depth buffer set up their own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "engine/platform/graphics/Blend.h"
#include "engine/platform/graphics/Renderer.h"
#include "engine/platform/graphics/hgeAnimation.h"
#include "tests/support/Images.h"
#include "tests/support/TestPlatform.h"

namespace {

using Platform::BlendFactor;
using Platform::Color;
using Platform::kBlack;
using Platform::kPi;
using Platform::kWhite;

/// Textures are painted, and expectations written, one letter a pixel, with a space between rows.
const std::map<char, Color> kPalette{{'.', kBlack},     {'W', kWhite},     {'R', 0xFFFF0000},
                                     {'G', 0xFF00FF00}, {'B', 0xFF0000FF}, {'-', 0x00FFFFFF}};

char LetterOf(Color color) {
    for (const auto& [letter, each] : kPalette) {
        if (each == color) {
            return letter;
        }
    }
    // A colour outside the palette becomes a letter that no expectation uses, so smeared or
    // half-blended pixels fail.
    return '?';
}

// Each colour channel may be off by one, since blending rounds differently between drivers. Alpha
// is not compared.
bool IsNear(Color a, Color b) {
    for (const int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 1) {
            return false;
        }
    }
    return true;
}

constexpr int Explicit(BlendFactor source, BlendFactor destination) {
    return Platform::kBlendExplicit | SourceBit(source) | DestinationBit(destination);
}

// Has no texture, and its 64 by 64 pixels cover every corner that is read back.
void Fill(Color color, float z = 0.5F, int blend = BLEND_DEFAULT) {
    hgeSprite sprite(0, 0, 0, 64, 64);
    sprite.SetColor(color);
    sprite.SetZ(z);
    sprite.SetBlendMode(blend);
    sprite.Render(0, 0);
}

std::string ReadCorner(const Testing::TestPlatform& platform, int width, int height) {
    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows += y > 0 ? " " : "";
        for (int x = 0; x < width; ++x) {
            rows += LetterOf(platform.Pixel(x, y));
        }
    }
    return rows;
}

class DrawingTest : public testing::Test {
protected:
    DrawingTest() { m_platform.Initiate(1024, 768); }

    HTEXTURE Paint(const std::string& rows) {
        // For "RG BW" the first space is at 2, which is the width, and (5 + 1) / (2 + 1) gives a
        // height of 2. The added space lets a single row work too.
        const int width = static_cast<int>((rows + ' ').find(' '));
        const int height = (static_cast<int>(rows.size()) + 1) / (width + 1);
        return m_hge->Texture_LoadFromMemory(
            Testing::MakePng(width, height, [&](int x, int y) { return kPalette.at(rows[y * (width + 1) + x]); }));
    }

    /// The top left corner of what is drawn on black.
    std::string Corner(int width, int height, const std::function<void()>& draw) {
        m_platform.Draw(draw);
        return ReadCorner(m_platform, width, height);
    }

    Testing::TestPlatform m_platform;
    hgeRef m_hge;
};

TEST_F(DrawingTest, AnUnscaledSpriteShowsItsTexelsExactly) {
    // Every texel gets its own input to the multiplication, as y stays below 1021, and neighbours
    // come out very different. A shift by a single texel would therefore show.
    const auto noise = [](int x, int y) { return kBlack | (static_cast<Color>(x * 1021 + y) * 2654435761U); };
    hgeSprite sprite(m_hge->Texture_LoadFromMemory(Testing::MakePng(1000, 701, noise)), 3, 5, 990, 690);
    m_platform.Draw([&] { sprite.Render(31, 77); });
    for (int y = 0; y < 690; y += 53) {
        for (int x = 0; x < 990; x += 23) {
            ASSERT_EQ(m_platform.Pixel(31 + x, 77 + y), noise(3 + x, 5 + y)) << x << ", " << y;
        }
    }
}

// The background is 0x404040 throughout. In the first case red is 0xFF * 0.5 + 0x40 * 0.5 = 0xA0,
// and the other channels keep half of the background, 0x20. Without alpha blending, in the third,
// the background is added whole and red becomes 0xC0. In the last case the source should replace
// everything, but its alpha is zero, so the pixel is not drawn at all.
TEST_F(DrawingTest, BlendWordsMixSourceAndDestination) {
    const struct {
        int blend;
        Color texel, tint, result;
    } cases[] = {
        {BLEND_DEFAULT, 0x80FF0000, kWhite, 0xA02020},
        {BLEND_DEFAULT, 0xFFFF8040, 0xFF8080FF, 0x804040},
        {0, 0x80FF0000, kWhite, 0xC04040},
        {BLEND_DEFAULT | BLEND_COLORADD, 0xFFFF2000, 0x80FF2080, 0xA04060},
        {BLEND_DEFAULT, kWhite, kWhite, 0xFFFFFF},
        {Explicit(BlendFactor::DestinationColor, BlendFactor::Zero), 0xFFFF8000, kWhite, 0x402000},
        {Explicit(BlendFactor::InverseDestinationColor, BlendFactor::InverseSourceColor), 0xFFFF0000, kWhite, 0xBF4040},
        {Explicit(BlendFactor::DestinationAlpha, BlendFactor::InverseDestinationAlpha), 0x01102030, kWhite, 0x102030},
        {Explicit(BlendFactor::One, BlendFactor::Zero), 0x00102030, kWhite, 0x404040},
    };
    for (const auto& each : cases) {
        hgeSprite sprite(m_hge->Texture_LoadFromMemory(Testing::MakePng(1, 1, each.texel)), 0, 0, 1, 1);
        sprite.SetColor(each.tint);
        sprite.SetBlendMode(each.blend);
        m_platform.Draw([&] {
            m_hge->Gfx_Clear(0xFF404040);
            sprite.Render(0, 0);
        });
        EXPECT_PRED2(IsNear, m_platform.Pixel(0, 0), each.result) << each.blend;
    }
}

TEST_F(DrawingTest, WithoutATextureAddedColourIsTheVertexColour) {
    // If the missing texture counted as white, adding to it would give white instead of blue.
    EXPECT_EQ(Corner(1, 1, [] { Fill(0xFF0000FF, 0, BLEND_DEFAULT | BLEND_COLORADD); }), "B");
}

TEST_F(DrawingTest, SpritesFlipTurnAndStretch) {
    // Without filtering, enlarged texels stay whole and keep their palette colours.
    m_hge->System_SetState(HGE_TEXTUREFILTER, false);
    hgeSprite sprite(Paint("RG BW"), 0, 0, 2, 2);
    EXPECT_EQ(Corner(4, 2, [&] { sprite.RenderStretch(0, 0, 4, 2); }), "RRGG BBWW");
    // The corners run down the left side first, which swaps rows and columns.
    EXPECT_EQ(Corner(2, 2, [&] { sprite.Render4V(0, 0, 0, 2, 2, 2, 2, 0); }), "RB GW");

    sprite.SetHotSpot(0, 2);
    // The hot spot is the lower left corner. The width doubles to 4 and a clockwise quarter turn
    // then points it downwards, so the lower row, B and W, ends up on the left.
    EXPECT_EQ(Corner(2, 4, [&] { sprite.RenderEx(0, 0, kPi / 2, 2, 1); }), "BR BR WG WG");
    // A vertical scale of zero means the same as the horizontal one. At -2 the sprite extends 4 to
    // the left and 4 down from the hot spot.
    EXPECT_EQ(sprite.GetBoundingBoxEx(10, 10, 0, -2, 0), hgeRect(6, 10, 10, 14));

    // The third flag flips the hot spot too, from (0, 2) to (2, 0), so drawing at (2, 0) fills the
    // corner. Leaving it out below brings the old hot spot back.
    sprite.SetFlip(true, true, true);
    EXPECT_EQ(Corner(2, 2, [&] { sprite.Render(2, 0); }), "WB GR");
    sprite.SetFlip(true, false);
    EXPECT_EQ(Corner(2, 2, [&] { sprite.Render(0, 2); }), "GR WB");
}

TEST_F(DrawingTest, AnAnimationShowsItsCurrentFrameFlipped) {
    // The first frame starts at column 2 and is 2 wide, which fills the row. Frame 1 therefore
    // lies at the start of the next row, where it reads BW before the flip.
    hgeAnimation animation(Paint("WWRG BW.."), 2, 1, 2, 0, 2, 1);
    animation.SetFlip(true, false);
    animation.SetFrame(1);
    EXPECT_EQ(Corner(2, 1, [&] { animation.Render(0, 0); }), "WB");
}

TEST_F(DrawingTest, AMaskLiesTexelForTexelAndRepeatsItsEdge) {
    hgeSprite sprite(Paint("WWWWW WWWWW"), 0, 0, 5, 2);
    sprite.SetTexture2(Paint("-RG"), 0, 0, 3, 1);
    // The mask's first texel is transparent and lets the black ground through. Beyond its three
    // texels the last one, G, goes on.
    EXPECT_EQ(Corner(5, 1, [&] { sprite.Render(0, 0); }), ".RGGG");
    sprite.SetMaskPosition(2, 0);
    EXPECT_EQ(Corner(5, 1, [&] { sprite.Render(0, 0); }), "...RG");
    EXPECT_EQ(Corner(10, 1, [&] { sprite.RenderStretch(0, 0, 10, 2); }), "....RRGGGG");

    // Half a turn takes the offset from 1 to -1.
    sprite.SetMaskPosition(1, 0);
    EXPECT_EQ(Corner(5, 1, [&] { sprite.RenderEx(5, 2, kPi); }), "GGGGR");

    // A texture of zero takes the mask off again.
    sprite.SetTexture2(0, 0, 0, 0, 0);
    EXPECT_EQ(Corner(5, 1, [&] { sprite.Render(0, 0); }), "WWWWW");
}

TEST_F(DrawingTest, TexturesWrapUnlessClamped) {
    const hgeSprite sprite(Paint("RGB"), -2, 0, 7, 1);
    const auto draw = [&] {
        sprite.Render(0, 0);
        m_hge->System_SetState(HGE_TEXTURECLAMP, true);
        sprite.Render(0, 1);
    };
    // The sprite covers columns -2 to 4 of a texture three wide. Wrapped, these read GBRGBRG, and
    // clamped, the edges repeat. The state changes between the two draws and must not reach back
    // to the first.
    EXPECT_EQ(Corner(7, 2, draw), "GBRGBRG RRRGBBB");
}

TEST_F(DrawingTest, ClippingLimitsDrawingAndClearing) {
    const auto draw = [&] {
        Fill(kWhite);
        m_hge->Gfx_SetClipping(1, -1, 2, 2);
        Fill(0xFFFF0000);
        m_hge->Gfx_SetClipping(3, 1, 1, 1);
        m_hge->Gfx_Clear(0xFF0000FF);
        // This area ends at column -5, wholly off the screen. It must hide everything and not be
        // taken for no clipping.
        m_hge->Gfx_SetClipping(-10, 0, 5, 5);
        Fill(kBlack);
    };
    EXPECT_EQ(Corner(4, 2, draw), "WRRW WWWB");
}

TEST_F(DrawingTest, TheTransformScalesTurnsAnticlockwiseAndMoves) {
    m_hge->System_SetState(HGE_TEXTUREFILTER, false);
    const hgeSprite sprite(Paint("RG"), 0, 0, 2, 1);
    const auto draw = [&] {
        // The point (10, 10) moves to (2, 4). The sprite is stretched to 4 and turned to point
        // upwards from there, so column 2 reads G, G, R, R from the top. The bottom R is the last
        // letter of the last row.
        m_hge->Gfx_SetTransform(10, 10, -8, -6, kPi / 2, 2, 1);
        sprite.Render(10, 10);
        m_hge->Gfx_SetTransform();
        sprite.Render(0, 3);
    };
    EXPECT_EQ(Corner(3, 4, draw), "..G ..G ..R RGR");
}

TEST_F(DrawingTest, LinesAndTrianglesLightTheirOwnPixels) {
    const auto draw = [&] {
        // A pixel is lit when its centre lies inside. The half steps keep the slanted edge away
        // from the centres, so no driver has to decide a tie.
        m_hge->Gfx_RenderTriple({{{{1, 1, 0, kWhite}, {3.5F, 1, 0, kWhite}, {1, 3.5F, 0, kWhite}}}});
        m_hge->Gfx_RenderLine(-1, 0, 9, 0, 0xFFFF0000, 0.5F);
        m_hge->Gfx_RenderLine(0, -1, 0, 9, 0xFF00FF00, 0.5F);
    };
    EXPECT_EQ(Corner(4, 4, draw), "GRRR GWW. GW.. G...");
}

TEST_F(DrawingTest, WritingToATextureLeavesWhatWasDrawnBefore) {
    const HTEXTURE texture = m_hge->Texture_Create(3, 2);
    const hgeSprite sprite(texture, 0, 0, 3, 2);
    const auto draw = [&] {
        sprite.Render(0, 0);
        // Locks one column of two rows. The rows are still a full texture width apart, so the
        // second one starts at texels[3].
        Color* texels = m_hge->Texture_Lock(texture, false, 1, 0, 1, 2);
        texels[0] = 0xFFFF0000;
        texels[3] = 0xFF0000FF;
        m_hge->Texture_Unlock(texture);
        sprite.Render(3, 0);
        m_hge->Texture_Free(texture);
        hgeSprite(Paint("G"), 0, 0, 1, 1).Render(0, 0);
        // The texture is freed and another made since, and the old handle must draw neither of
        // them. The lone G would otherwise be covered or spread.
        sprite.Render(0, 0);
    };
    EXPECT_EQ(Corner(6, 2, draw), "G...R. ....B.");
}

TEST(Drawing, OnlyVisiblePixelsThatAskToWriteDepthHideWhatIsFurther) {
    Testing::TestPlatform platform;
    platform.Hge().System_SetState(HGE_ZBUFFER, true);
    platform.Initiate(8, 8);
    platform.Draw([] {
        // This fill is fully transparent. If it wrote its depth of 0.1, everything after it would
        // be hidden.
        Fill(0x00FFFFFF, 0.1F, BLEND_DEFAULT | BLEND_ZWRITE);
        Fill(kWhite, 0.2F);
        // Lies behind the white fill, which wrote no depth, and so still covers it. Its own depth
        // is kept and hides the blue one.
        Fill(0xFFFF0000, 0.3F, BLEND_DEFAULT | BLEND_ZWRITE);
        Fill(0xFF0000FF, 0.4F);
    });
    EXPECT_EQ(ReadCorner(platform, 1, 1), "R");
    // Appears although it is further away than the red fill, so the depths must be cleared between
    // frames.
    platform.Draw([] { Fill(0xFF00FF00, 0.9F); });
    EXPECT_EQ(ReadCorner(platform, 1, 1), "G");
}

TEST(Drawing, AScaledScreenTakesItsClippingAlongAndHasBlackBars) {
    Testing::TestPlatform platform;
    platform.Initiate(8, 5);
    Platform::Renderer renderer([](std::string_view) {});
    ASSERT_EQ(renderer.Open(3, 2), std::nullopt);
    renderer.SetViewport({0, 0, 8, 5}, 8, 5);
    // Paints the whole window white first, so that the bars are black only if the renderer makes
    // them so.
    renderer.Clear(kWhite);

    constexpr Color kRed = 0xFFFF0000;
    renderer.SetViewport({1, 0, 6, 4}, 8, 5);
    renderer.BeginScene();
    renderer.Clear(0xFF0000FF);
    // The 3 by 2 scene fills 6 by 4 pixels from column 1, so each unit is two pixels. The clipping
    // covers columns 3 to 6 of the top two rows, and the quad columns 1 to 4, which leaves red at
    // 3 and 4.
    renderer.SetClipping(1, 0, 2, 1);
    renderer.RenderQuad({{{{0, 0, 0, kRed}, {2, 0, 0, kRed}, {2, 2, 0, kRed}, {0, 2, 0, kRed}}}});
    renderer.EndScene();
    EXPECT_EQ(ReadCorner(platform, 8, 5), ".BBRRBB. .BBRRBB. .BBBBBB. .BBBBBB. ........");
}

}  // namespace
