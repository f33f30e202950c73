/*
 * Loads resource scripts and checks what the manager makes of them: sharing, purging by group,
 * precaching, and recovery from bad entries. The fixture puts a red image and a block font on
 * disk, Load writes a script beside them and opens it, and Shown tells by one pixel whether a
 * sprite still draws.
 */
#include "engine/platform/resources/hgeResourceManager.h"

#include <gmock/gmock.h>

#include "tests/engine/platform/resources/ResourceFixture.h"
#include "tests/support/Fonts.h"
#include "tests/support/Images.h"

namespace {

constexpr Platform::Color kRed = 0xFFFF0000;
// The entries vary in form on purpose: on one line or several, with either slash, quoted or bare,
// and with a texture given by entry name or by path. The cut test counts closing braces, so none
// may stand in a comment or value.
constexpr std::string_view kScript = R"(
Texture Ui {
  filename = data\ui.png   ; either slash
  resgroup = 1
}
Sprite Whole { texture = Ui resgroup = 2 }
Sprite Direct { texture = data/ui.png resgroup = 3 }
Animation Glass
{
  texture = Ui
  rect = 0, 8, 16, 4
  hotspot = 8, 2
  color = 80FF00FF
  blendmode = ALPHAADD | COLORADD
  frames = 4
  fps = 8
  mode = REVERSE | PINGPONG | NOLOOP
}
Font Menu {
  filename = "data/block.fnt"
  tracking = -8
  scale = 2
}
)";

class ResourceScriptTest : public Testing::ResourceFixture {
protected:
    ResourceScriptTest() {
        Write("data/ui.png", Testing::MakePng(64, 32, kRed));
        Testing::WriteBlockFont(*this, "data/block.fnt");
    }

    hgeResourceManager Load(std::string_view script) {
        Write("main.res", script);
        return hgeResourceManager("main.res");
    }

    Platform::Color Shown(const hgeSprite& sprite) {
        Draw([&] { sprite.Render(0, 0); });
        // The image is red all over, so any pixel inside it will do: red means drawn, black means
        // nothing was.
        return Pixel(1, 1);
    }
};

TEST_F(ResourceScriptTest, MakesWhatTheScriptDescribesOnce) {
    hgeResourceManager resources = Load(kScript);
    EXPECT_TRUE(resources.Precache());
    EXPECT_EQ(resources.GetSprite("Whole"), resources.GetSprite("Whole"));
    EXPECT_EQ(resources.GetSprite("Whole")->GetWidth(), 64);
    EXPECT_EQ(resources.GetSprite("Whole")->GetTexture(), resources.GetTexture("Ui"));
    EXPECT_EQ(resources.GetSprite("Direct")->GetTexture(), resources.GetTexture("data/ui.png"));
    // Glass is an animation, and a lookup as a sprite does not find it.
    EXPECT_EQ(resources.GetSprite("Glass"), nullptr);
    // Tracking is applied before scale: (10 - 8) * 3 * 2 = 12.
    EXPECT_EQ(resources.GetFont("Menu")->GetStringWidth("abc"), 12);

    const std::shared_ptr<hgeAnimation> glass = resources.GetAnimation("Glass");
    EXPECT_EQ(glass->GetTextureRect().y, 8);
    EXPECT_EQ(glass->GetHotSpot().y, 2);
    EXPECT_EQ(glass->GetColor(), 0x80FF00FF);
    // ALPHAADD adds no bit of its own to the result, and neither does NOLOOP in the mode below.
    EXPECT_EQ(glass->GetBlendMode(), BLEND_COLORADD);
    EXPECT_EQ(glass->GetFrames(), 4);
    EXPECT_EQ(glass->GetSpeed(), 8);
    EXPECT_EQ(glass->GetMode(), HGEANIM_REV | HGEANIM_PINGPONG);
}

TEST_F(ResourceScriptTest, PurgedSpritesDrawNothingAndAreMadeAgain) {
    hgeResourceManager resources = Load(kScript);
    const std::shared_ptr<hgeSprite> whole = resources.GetSprite("Whole");
    const std::shared_ptr<hgeSprite> direct = resources.GetSprite("Direct");
    resources.Purge(1);
    // Whole is in group 2, but its texture Ui is in group 1. The sprite held here outlives the
    // purge and draws nothing; asking the manager again gives one that draws.
    EXPECT_EQ(Shown(*whole), Platform::kBlack);
    EXPECT_EQ(Shown(*resources.GetSprite("Whole")), kRed);
    // Direct names the image by path, so purging Ui leaves it alone until its own group 3 goes.
    EXPECT_EQ(Shown(*direct), kRed);
    resources.Purge(3);
    EXPECT_EQ(Shown(*direct), Platform::kBlack);
}

TEST_F(ResourceScriptTest, PrecacheReportsAFailureInItsGroupOnly) {
    hgeResourceManager resources = Load(std::string(kScript) + "Font Lost { filename = lost.fnt resgroup = 4 }");
    EXPECT_TRUE(resources.Precache(1));
    EXPECT_FALSE(resources.Precache(4));
    EXPECT_EQ(resources.GetFont("Lost"), nullptr);
    // A script that cannot be read fails even for a group without entries.
    EXPECT_FALSE(hgeResourceManager("missing.res").Precache(1));
}

TEST_F(ResourceScriptTest, AMalformedEntryIsLoggedAndSpoilsNoOther) {
    // Each bad entry comes first, so the good sprite after it shows that the parser found its
    // place again, even after a missing body or a stray brace.
    for (const char* entry : {"Animation Bad { texture = data/ui.png frames = 2000000000 }",
                              "Animation Bad { texture = data/ui.png rect = 1, 2 }",
                              "Animation Bad { texture = data/ui.png mode = SIDEWAYS }",
                              "Sound Bad { filename = a.wav }", "Animation Bad", "}"}) {
        hgeResourceManager resources = Load(std::string(entry) + "\nSprite Good { texture = data/ui.png }");
        EXPECT_EQ(resources.GetAnimation("Bad"), nullptr) << entry;
        EXPECT_NE(resources.GetSprite("Good"), nullptr) << entry;
    }
    EXPECT_THAT(PlainLog(), testing::HasSubstr("main.res, line 1"));
}

TEST_F(ResourceScriptTest, AScriptCutAnywhereYieldsOnlyItsWholeEntries) {
    for (size_t length = 0; length < kScript.size(); ++length) {
        const std::string_view cut = kScript.substr(0, length);
        // An entry counts from its closing brace on. A cut inside Glass, for example, leaves the
        // three entries before it.
        EXPECT_EQ(Platform::ParseResourceScript(cut, "cut.res").size(), std::ranges::count(cut, '}')) << cut;
    }
}

}  // namespace
