/*
 * Checks the functions that decide whether a point lies on a visible texel of a sprite. A small
 * generated picture with a known pattern is loaded into one animated entity, and the answers are
 * compared either with the pattern or with the pixels that were really drawn. Points handed to the
 * tests on the entity are in scene coordinates, while others are relative to the hot spot or count
 * texels. Coordinates outside the texture, and ones that are not finite, must give a plain miss.
 */
#include "engine/scene/sprites/HitTests.h"

#include <cmath>

#include "engine/scene/sprites/AnimEntity.h"
#include "tests/engine/scene/SceneTest.h"

namespace QuorFramework {
namespace {

/// Two frames of 4 by 4 texels, with no symmetry.
bool IsSolid(int x, int y) {
    // Texel (2, 0) gives 4 and is clear, while its counterpart in the second frame, (6, 0), gives
    // 36 % 5 = 1 and is solid, so a mix-up of frames shows.
    return (x * x + 2 * y) % 5 < 2;
}

struct HitTestsTest : Testing::SceneTest {
    HitTestsTest() {
        // Clear texels are white with zero alpha, so a test that looked at colour instead of alpha
        // would hit them.
        Write("pattern.png", Testing::MakePng(8, 4, [](int x, int y) { return IsSolid(x, y) ? kWhite : 0x00FFFFFF; }));
        // The speed of 0 leaves the frame to SetFrame alone.
        entity->CreateAnimation("pattern.png", 2, 0, 0, 0, 4, 4);
    }

    hgeAnimation& Animation() const { return *entity->GetAnimation(); }
    bool Hits(float x, float y) const { return IsPointOverEntitySprite(*entity, Animation(), {x, y}); }

    CAnimEntity* entity = CreateManaged<CAnimEntity>();
};

TEST_F(HitTestsTest, AHitIsWhereAPixelShowsUnderAnyTransformFrameAndFlip) {
    // Filtering would blend neighbouring texels and blur the edges that are compared below.
    Hge().System_SetState(HGE_TEXTUREFILTER, false);
    auto* parent = CreateManaged<CEntity>();
    parent->SetXY(60, 50);
    parent->SetAngle(0.4F);
    parent->SetScale(2);
    entity->AttachTo(parent);
    entity->SetXY(3, 2);
    entity->SetAngle(0.3F);
    entity->SetScaleX(7);
    entity->SetScaleY(-4);

    for (int variant = 0; variant < 4; ++variant) {
        // The variants are frame 0 plain, frame 0 flipped in x, frame 1 plain, and frame 1 flipped
        // both ways.
        Animation().SetFrame(variant / 2);
        Animation().SetFlip(variant % 2 != 0, variant == 3);
        Step();
        int hits = 0;
        for (int y = 0; y < 110; y += 3) {
            for (int x = 0; x < 130; x += 3) {
                // Only on the very edge of a texel may the two round differently.
                const auto hitsNear = [&](float dx, float dy) { return Hits(x + 0.5F + dx, y + 0.5F + dy); };
                const bool hit = hitsNear(0, 0);
                if (hitsNear(0.1F, 0) == hit && hitsNear(-0.1F, 0) == hit) {
                    ASSERT_EQ(hit, Pixel(x, y) != kBlack) << variant << ": " << x << ", " << y;
                }
                hits += hit;
            }
        }
        // Without this the loop could pass with nothing on the screen and no hits at all.
        EXPECT_GT(hits, 20);
    }
}

TEST_F(HitTestsTest, TheFaintestTexelCountsUpToTheEdgeOfTheRectangle) {
    Write("faint.png", Testing::MakePng(8, 8, 0x01000000));
    entity->CreateAnimation("faint.png", 1, 0, 2, 2, 4, 4);
    // The 4 by 4 rectangle has its hot spot in the middle, so it reaches from -2 up to but not
    // including 2. The texture goes on beyond it, so the misses below come from the rectangle, not
    // from the edge of the picture.
    EXPECT_TRUE(Hits(-2, -2));
    EXPECT_TRUE(Hits(1.9F, 1.9F));
    EXPECT_FALSE(Hits(2, 0));
    EXPECT_FALSE(Hits(0, -2.1F));

    // A scale of zero cannot be inverted to get back to texels, so it has to count as a miss.
    entity->SetScaleY(0);
    EXPECT_FALSE(Hits(0, 0));
    EXPECT_FALSE(IsPointOverSpriteRect(*entity, Animation(), {0, 0}));
}

TEST_F(HitTestsTest, TheOtherTestsJudgeByTheFirstFrame) {
    Animation().SetFrame(1);
    // The texel rectangle follows the current frame, unlike the two tests below, which still
    // answer for frame 0.
    EXPECT_EQ(GetSpriteTexelRect(Animation()), (Orvane::Rect{4, 0, 4, 4}));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(IsSpritePixelOpaque(Animation(), x - 2.0F, y - 2.0F), IsSolid(x, y));
            EXPECT_EQ(IsPointOverSpriteRect(*entity, Animation(), {x - 2.0F, y - 2.0F}), IsSolid(x, y));
        }
    }
}

TEST_F(HitTestsTest, NothingOutsideTheTextureIsHit) {
    entity->CreateAnimation("red.png", 1, 0, 10, 10, 40, 40);
    // The hot spot is at 20 within the rectangle, so -11 falls on texel 10 + 9 = 19, the last of
    // the 20 by 20 picture; -10 falls on 20, just outside.
    EXPECT_TRUE(Hits(-11, -11));
    for (const float far : {-10.0F, 15.0F, 1e30F, -INFINITY, NAN}) {
        EXPECT_FALSE(Hits(far, -11)) << far;
        EXPECT_FALSE(IsSpritePixelOpaque(Animation(), -11, far)) << far;
    }
    // Cutting -0.5 down to a whole number would give texel 0, and converting 1e30 or NaN to an int
    // is undefined in C++, so the range has to be checked on the floats.
    for (const Orvane::Point texel : {Orvane::Point{1e30F, 1e30F}, {-0.5F, 0}, {0, -0.5F}, {NAN, NAN}}) {
        EXPECT_FALSE(IsSpriteTexelOpaque(texel, Animation())) << texel.x << ", " << texel.y;
    }
    // The rectangle starts half a texel left of the texture: 0.2 lands at -0.3 and misses, 0.6
    // lands at 0.1 and hits.
    Animation().SetTextureRect(-0.5F, 0, 20, 20);
    Animation().SetHotSpot(0, 0);
    EXPECT_FALSE(IsPointOverSpriteRect(*entity, Animation(), {0.2F, 0.2F}));
    EXPECT_TRUE(IsPointOverSpriteRect(*entity, Animation(), {0.6F, 0.2F}));
    EXPECT_FALSE(IsSpritePixelOpaque(hgeSprite(0, 0, 0, 5, 5), 1, 1));
}

}  // namespace
}  // namespace QuorFramework
