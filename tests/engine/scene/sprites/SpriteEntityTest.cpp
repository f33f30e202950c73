/*
 * Checks sprites and animations in the scene, mostly by reading back pixels after a frame has been
 * drawn. Objects are made from Lua or directly in C++, since the two sides differ in places, and a
 * step or redraw has to come between a change and the pixel that shows it. The pictures are 20 by
 * 20 squares and a strip of four such squares: red, green, blue and white. Other tests cover who
 * keeps a texture loaded, what animation state is shared, and that a running scene does not
 * allocate.
 */
#include "engine/scene/sprites/SpriteEntity.h"

#include "engine/scene/sprites/AnimEntity.h"
#include "engine/scene/sprites/Animation.h"
#include "tests/engine/scene/SceneTest.h"
#include "tests/support/Allocations.h"

namespace QuorFramework {
namespace {

using testing::ElementsAre;
using SpriteEntityTest = Testing::SceneTest;

TEST_F(SpriteEntityTest, ATreeOfSpritesShowsByLayerAndThenByDepth) {
    Lua(R"(
        root = CreateAutoRegisterEntity()
        root:SetXY(100, 100)
        local function square(name, x, z)
            local sprite = CreateSprite()
            sprite:SetSprite(name)
            sprite:AttachTo(root)
            sprite:SetX(x)
            sprite:SetZ(z)
            return sprite
        end
        square("red.png", 0, -5):SetLayer(1)
        square("green.png", 10, 2)
        square("blue.png", 20, 1)
    )");
    Step();
    // The squares span x from 90 to 109, 100 to 119 and 110 to 129. At 109 red covers green
    // because its layer outranks its depth of -5; at 115 green covers blue with depth 2 against 1.
    EXPECT_THAT((std::array{Pixel(89, 100), Pixel(90, 90), Pixel(109, 109), Pixel(115, 100), Pixel(125, 100)}),
                ElementsAre(kBlack, kRed, kRed, kGreen, kBlue));
}

TEST_F(SpriteEntityTest, OnlyTheScriptsSpriteHasASingleScale) {
    Lua("s = CreateSprite() s:SetSprite('red.png') s:SetXY(100, 100) s:SetScaleX(2)");
    auto* plain = CreateManaged<CSpriteEntity>();
    plain->SetSprite("green.png");
    plain->SetXY(200, 100);
    plain->SetScaleX(2);
    Step();
    // The script's SetScaleX also scaled the height, so red reaches y = 119. The C++ sprite stays
    // 20 high and ends at y = 109.
    EXPECT_EQ(Pixel(118, 118), kRed);
    EXPECT_EQ(Pixel(218, 108), kGreen);
    EXPECT_EQ(Pixel(218, 112), kBlack);

    plain->SetScaleY(0);
    Step();
    EXPECT_EQ(Pixel(200, 100), kBlack);
}

TEST_F(SpriteEntityTest, TheTextureRectanglesSecondCornerHoldsItsSize) {
    // Read as corners, 40 and 20 would give a negative width. Taken as a size, the rectangle is 20
    // by 10 within the blue square.
    Lua("s = CreateSprite() s:SetSprite('strip.png') s:SetTextureRect(Rect(40, 5, 20, 10)) s:SetHotSpot(0, 0)");
    Lua("r = s:GetTextureRect()");
    EXPECT_EQ(Eval("r.x1, r.y1, r.x2, r.y2"), "40 5 20 10");
    Step();
    EXPECT_THAT((std::array{Pixel(19, 9), Pixel(20, 9), Pixel(19, 10)}), ElementsAre(kBlue, kBlack, kBlack));
}

TEST_F(SpriteEntityTest, TheEmptyNameGivesPlainColourButAMissingTextureShowsNothing) {
    auto* dimmer = CreateManaged<CSpriteEntity>();
    dimmer->SetSprite("");
    dimmer->SetColor(kBlue);
    // A sprite with no picture is one unit in size, so the scale is its size in pixels: 0 to 49.
    dimmer->SetScale(50);
    // Had it been drawn, it would cover (50, 50), which must stay black.
    CreateManaged<CSpriteEntity>()->SetSpriteRect("missing.png", 0, 0, 200, 200);
    Step();
    EXPECT_THAT((std::array{Pixel(0, 0), Pixel(49, 49), Pixel(50, 50)}), ElementsAre(kBlue, kBlue, kBlack));
}

TEST_F(SpriteEntityTest, EntitiesThatShareAnAnimationKeepTheirOwnColours) {
    Lua(R"(
        tinted, plain = CreateAnimationEntity(), CreateAnimationEntity()
        tinted:SetAnimRef("Strip")
        plain:SetAnimRef("Strip")
        plain:SetPosXY(50, 0)
        tinted:SetFrame(3)
        tinted:SetColor("0xFF00ff00")
        tinted:SetOpacity(0.5)
        assert(tinted:GetAnimation() == plain:GetAnimation())
    )");
    // The animation is one object for both entities and holds whichever colour was set last. Each
    // entity keeps its own and applies it for drawing, so after the step the animation has the
    // white of the plain one.
    EXPECT_EQ(Eval("plain:GetAnimation():GetColorStr()"), "0xFF00FF00");
    Step();
    // Half of green over black is 127, or 7F.
    EXPECT_EQ(Pixel(10, 10), 0xFF007F00);
    // The frame is not kept per entity: the plain one also shows frame 3, the white square.
    EXPECT_EQ(Pixel(60, 10), kWhite);
    EXPECT_EQ(Eval("plain:GetAnimation():GetColorStr()"), "0xFFFFFFFF");
}

TEST_F(SpriteEntityTest, AnAnimationEntityPlaysItsFrames) {
    Lua("e = CreateAnimationEntity() e:SetAnimRef('Strip') e:Play()");
    Admit();
    // The steps of a quarter second each advance one frame, and after frame 3 playing starts again
    // at 0.
    EXPECT_THAT(Trace("e:GetAnimation():GetFrame()", 0.25F, 5), ElementsAre("1", "2", "3", "0", "1"));
    Redraw();
    EXPECT_EQ(Pixel(10, 10), kGreen);
}

TEST_F(SpriteEntityTest, MethodsDoNothingWithoutAPicture) {
    // A name that is not found also drops the picture set before, so the calls after it have
    // nothing to work on.
    Lua(R"(
        local e = CreateAnimationEntity()
        e:SetAnimRef("Strip")
        e:SetAnimRef("Missing")
        e:SetHotSpot(1, 2) e:Play() e:SetFrame(1) e:SetFlip(true, true, true)
        e:SetColor("255") e:SetBlendMode(1) e:SetMode(1)
        assert(e:GetAnimation() == nil)
        local s = CreateSprite()
        s:SetHotSpot(1, 2)
        assert(s:GetTextureRect() == nil)
    )");
    Step();
    Step();
    EXPECT_EQ(Pixel(5, 5), kBlack);
}

TEST_F(SpriteEntityTest, ScriptsMakeAndChangeAnimations) {
    Lua("a = CreateAnimationByTextureName('strip.png')");
    EXPECT_EQ(Eval("a:GetWidth(), a:GetHeight(), a:GetHotX(), a:GetHotY(), a:GetFrames(), a:GetSpeed()"),
              "80 20 40 10 1 0");
    // Rewinding to the end picks frame 3 of 4. Flipping the hot spot mirrors it within the new
    // width: 20 - 40 = -20.
    Lua("a:SetFrames(4) a:SetTextureRect(0, 0, 20, 10) a:Rewind(true) a:SetColor('255') a:SetFlip(true, false, true)");
    EXPECT_EQ(Eval("a:GetFrame(), a:GetWidth(), a:GetColor(3), a:GetColorStr(), a:GetHotX()"),
              "3 20 255 0x000000FF -20");
    // Lua divides by zero without an error, so these calls pass on minus infinity, NaN and
    // infinity, which have no int value; 99 is no colour channel.
    Lua("a:SetFrames(-1 / 0) a:Rewind(true) a:ChangeTextureRect(0 / 0, 1 / 0) a:GetColor(99)");
    EXPECT_NE(ErrorOf("CreateAnimationByTextureName('missing')"), "");
}

TEST_F(SpriteEntityTest, ScrollingTheTextureRectangleWraps) {
    Lua(R"(
        local e = CreateAnimationEntity()
        e:SetAnimRef("Strip")
        e:GetAnimation():ChangeTextureRect(-20, 40)
    )");
    // The strip is 80 by 20, so -20 wraps to 60, and 40 is two full heights and wraps to 0.
    EXPECT_EQ(FindAnimation("Strip")->GetTexelOrigin(), hgeVector(60, 0));
}

TEST_F(SpriteEntityTest, ACopyOfAnAnimationKeepsItsTextureLoaded) {
    auto* entity = CreateManaged<CAnimEntity>();
    entity->SetAnimationCopy(*Orvane::CreateAnimationByTextureName("blue.png"));
    // The handle is taken before the animation is replaced, so that it can be looked up
    // afterwards. A width of 0 then shows that the copy was the last to hold the texture.
    const HTEXTURE texture = entity->GetAnimation()->GetTexture();
    EXPECT_EQ(Hge().Texture_GetWidth(texture), 20);

    entity->CreateAnimation("strip.png", 3, 1, 20, 0, 20, 20);
    EXPECT_EQ(Hge().Texture_GetWidth(texture), 0);
    Step();
    EXPECT_THAT((std::array{Pixel(9, 9), Pixel(10, 10)}), ElementsAre(kGreen, kBlack));
}

TEST_F(SpriteEntityTest, UpdatingAndDrawingAllocatesNothing) {
    Lua(R"(
        local sprite, animation, effector = CreateSprite(), CreateAnimationEntity(), CreateAnimationEffector()
        sprite:SetSprite("strip.png")
        animation:SetAnimRef("Strip")
        animation:AttachTo(sprite)
        animation:Play()
        effector:AttachTo(sprite)
        for channel = 1, 7 do
            effector:SetKey(channel, 0, 0.5)
            effector:SetKey(channel, 1, 1)
        end
        effector:SetMode(8)
        effector:Play()
    )");
    // Loading and other first-time work happens in this step, ahead of the count.
    Step();

    // One texture makes one batch, so the graphics driver is not reached before the scene ends.
    Draw([this] {
        EXPECT_EQ(Testing::CountAllocations([this] {
                      for (int frame = 0; frame < 20; ++frame) {
                          Entities().Update(0.25F);
                          Entities().Render();
                      }
                  }),
                  0);
    });
}

}  // namespace
}  // namespace QuorFramework
