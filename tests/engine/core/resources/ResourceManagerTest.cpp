/*
 * Tests how texture names are resolved to files and how the resource cache shares, pins, frees and
 * retries what it loads. Images are generated into a sandbox folder and loaded through the real
 * platform layer. TextureLoad() is called directly for the naming rules, the cache for lifetimes.
 * A freed texture is recognised by its width of 0, and messages are read back from the log.
 */
#include "engine/core/resources/ResourceManager.h"

#include <gmock/gmock.h>

#include "engine/core/base/Singleton.h"
#include "engine/core/log/Log.h"
#include "engine/core/resources/TextureLoad.h"
#include "tests/support/Fonts.h"
#include "tests/support/Images.h"
#include "tests/support/LogFile.h"
#include "tests/support/TestPlatform.h"

namespace Orvane {
namespace {

using testing::ElementsAre;

constexpr Platform::Color kRed = 0xFFFF0000;

class ResourcesTest : public testing::Test, protected Testing::TestPlatform {
protected:
    ResourcesTest() {
        Initiate(64, 64);
        Log::Instance().SetFileName(ProgramFolder() / "Log.html");
        Log::Instance().StartSession();
        Write("art/key.png", Testing::MakePng(4, 4, kRed));
    }
    // The singletons go while the platform base is still alive, since a derived destructor's body
    // runs before its bases are destroyed.
    ~ResourcesTest() override { DestroySingletons(); }

    bool IsLoaded(HTEXTURE texture) const { return Hge().Texture_GetWidth(texture) > 0; }

    // Locks a single texel for reading and unlocks it again before the value is used.
    int AlphaAt(HTEXTURE texture, int x, int y) const {
        const Platform::Color texel = *Hge().Texture_Lock(texture, true, x, y, 1, 1);
        Hge().Texture_Unlock(texture);
        return static_cast<int>(Platform::AlphaOf(texel));
    }

    static CResourceManager& Cache() { return CResourceManager::Instance(); }
};

TEST_F(ResourcesTest, AnExactNameWinsAndOtherwiseTheLastExtension) {
    Write("art/key.bmp", Testing::MakeBmp(2, 2, [](int, int) { return kRed; }));
    // With key.png and key.bmp both present, a full name that exists is taken as it is. Without an
    // extension, or with one that has no file, the search settles on the bmp.
    EXPECT_EQ(TextureLoad("art/key.png").fullName, "art/key.png");
    EXPECT_EQ(TextureLoad("art\\key").fullName, "art/key.bmp");
    EXPECT_EQ(TextureLoad("art/key.dds").fullName, "art/key.bmp");

    // A name with no folder and no extension is not searched for, although top.png exists.
    Write("top.png", Testing::MakePng(1, 1, kRed));
    EXPECT_THROW(TextureLoad("top"), std::runtime_error);
}

TEST_F(ResourcesTest, APairOfJpegsIsMergedWhenNamedByItsStem) {
    Write("art/door.rgb.jpg", Testing::MakeJpeg(32, 32, kRed));
    // The mask is half the size of the colours, so it is doubled: its dark quarter, x < 8 and y >=
    // 8, covers x < 16 and y >= 16. Hence 0x40 at (15, 16) and 0xC0 one row higher. The tolerance
    // of 2 allows for JPEG loss.
    Write("art/door.alpha.jpg",
          Testing::MakeJpeg(16, 16, [](int x, int y) { return x < 8 && y >= 8 ? 0xFF404040 : 0xFFC0C0C0; }));
    const LoadedTexture door = TextureLoad("art/door");
    EXPECT_EQ(door.fullName, "art/door.rgb.jpg (art/door.alpha.jpg)");
    EXPECT_NEAR(AlphaAt(door.texture, 15, 16), 0x40, 2);
    EXPECT_NEAR(AlphaAt(door.texture, 15, 15), 0xC0, 2);
    EXPECT_NEAR(AlphaAt(door.texture, 31, 31), 0xC0, 2);
    EXPECT_EQ(AlphaAt(TextureLoad("art/door.rgb.jpg").texture, 0, 0), 0xFF);

    // A mask that cannot be decoded leaves the texture opaque instead of failing the load.
    Write("art/door.alpha.jpg", "no image");
    EXPECT_EQ(AlphaAt(TextureLoad("art/door").texture, 0, 0), 0xFF);
}

TEST_F(ResourcesTest, ATextureIsSharedAndGoesWithItsLastPointerUnlessPinned) {
    TexturePointer first = Cache().GetTexture("art/key");
    TexturePointer second = Cache().GetTexture("art/key");
    const HTEXTURE texture = first.Get();
    // Both pointers share one texture, so this assignment must not free it. The cache itself does
    // not keep it: it goes with the last pointer.
    first = second;
    EXPECT_EQ(second.Get(), texture);
    second.Reset();
    EXPECT_TRUE(IsLoaded(texture));
    first = {};
    EXPECT_FALSE(IsLoaded(texture));

    // The temporary pointer is gone at the end of this statement, so only the pin can keep the
    // texture loaded.
    const HTEXTURE pinned = Cache().GetTexture("art/key", true).Get();
    EXPECT_TRUE(IsLoaded(pinned));
}

TEST_F(ResourcesTest, MissingAndUndecodableTexturesAreReportedAndTriedAgain) {
    // A missing file throws, an undecodable one gives an empty pointer, and neither result is
    // remembered: once a good image is there, the same name loads. Both failures are counted in
    // the log, but only the missing file adds an error row.
    EXPECT_THROW(Cache().GetTexture("art/lock.png"), std::runtime_error);
    Write("art/lock.png", "no image");
    EXPECT_FALSE(Cache().GetTexture("art/lock.png"));
    Write("art/lock.png", Testing::MakePng(1, 1, kRed));
    EXPECT_TRUE(Cache().GetTexture("art/lock.png"));

    EXPECT_THAT(Testing::ReadLogRows("Log.html", "Error"),
                ElementsAre("TextureLoad: Specified wrong texture file name \"art/lock.png\" \nfileExists: false\n"
                            "fileExt:\t \"png\"\nfileName:\t \"lock\"\nfilePath:\t \"art\"\n"));
    EXPECT_THAT(Testing::ReadLogRows("Log.html", "Info"),
                ElementsAre("Texture not found (1):art/lock.png", "Texture not found (2):art/lock.png"));
}

TEST_F(ResourcesTest, FontsOutliveTheirPointers) {
    Testing::WriteBlockFont(*this, "block.fnt");
    // The pointer is a temporary, so the tracking shows up on the next line only if the cache kept
    // the same font. A missing font comes back as an empty font and not as a null pointer.
    Cache().GetFont("block.fnt")->SetTracking(-8);
    EXPECT_EQ(Cache().GetFont("block.fnt")->GetStringWidth("ab"), 4);
    EXPECT_EQ(Cache().GetFont("SystemFont")->GetHeight(), 32);
    EXPECT_TRUE(Cache().GetFont("missing.fnt")->IsEmpty());
}

TEST_F(ResourcesTest, PointersThatOutliveTheCacheAreEmpty) {
    TexturePointer stale = Cache().GetTexture("art/key", true);
    const FontPointer font = Cache().GetFont("SystemFont");
    const HTEXTURE texture = stale.Get();
    // Clear() frees the pinned texture too and empties the pointers still held outside.
    Cache().Clear();
    EXPECT_FALSE(IsLoaded(texture));
    EXPECT_EQ(font.Get(), nullptr);

    const TexturePointer fresh = Cache().GetTexture("art/key");
    // stale dates from before Clear(), so dropping it must not release the texture loaded
    // afterwards under the same name.
    stale.Reset();
    EXPECT_TRUE(IsLoaded(fresh.Get()));
    DestroySingletons();
    EXPECT_FALSE(fresh);
}

}  // namespace
}  // namespace Orvane
