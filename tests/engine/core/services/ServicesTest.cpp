#include <gmock/gmock.h>

#include "engine/core/base/Singleton.h"
#include "engine/core/log/Log.h"
#include "engine/core/services/DesktopServices.h"
#include "engine/core/services/Folders.h"
#include "engine/core/services/Paths.h"
#include "engine/core/services/RegistryKey.h"
#include "tests/support/FakeProgram.h"
#include "tests/support/Sandbox.h"

namespace fs = std::filesystem;

namespace Orvane {
namespace {

using testing::HasSubstr;

class Services : public testing::Test {
protected:
    Services() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    ~Services() override { DestroySingletons(); }

    Testing::Sandbox m_sandbox;
    const std::string m_root = m_sandbox.Root();
};

TEST_F(Services, PathsComeApart) {
    const std::array<const char*, 4> cases[] = {
        {"data/Scripts/level.lua", "data/Scripts", "level", "lua"},
        {"a.rgb.jpg", "", "a.rgb", "jpg"},
        {"v1.0/readme", "v1.0", "readme", ""},
        {"/file.", "/", "file", ""},
        {"C:/a.b", "C:/", "a", "b"},
    };
    for (const auto& [path, folder, name, extension] : cases) {
        EXPECT_EQ(ExtractFilePath(path), folder);
        EXPECT_EQ(ExtractFileName(path), name);
        EXPECT_EQ(ExtractFileExtention(path), extension);
    }
}

TEST_F(Services, OnlyARelativePathStartsAtTheProgramFolder) {
    const auto absolute = [](std::string path) { return MakeAbsolutePath(path), path; };
    EXPECT_EQ(absolute("data\\x.xml"), m_root + "/program/data/x.xml");
    EXPECT_EQ(absolute("/a\\b.xml"), "/a/b.xml");
    EXPECT_EQ(absolute("C:a/b.xml"), "C:a/b.xml");
}

TEST_F(Services, TheSaveFolderIsTheFirstWritableOne) {
    EXPECT_EQ(FindSaveFolder("Fenwold Studio\\Lanternfold 2\\", "."), m_sandbox.UserFolder().string() + "/");
    EXPECT_TRUE(fs::is_empty(m_sandbox.UserFolder()));

    // From the common folder this leads into /proc, where not even root can write.
    const std::string subFolder = "../../proc/save";
    setenv("XDG_DATA_HOME", "/dev/null", 1);
    setenv("XDG_STATE_HOME", (m_root + "/a/b").c_str(), 1);
    EXPECT_TRUE(fs::equivalent(FindSaveFolder(subFolder, "."), m_root + "/proc/save"));

    setenv("XDG_STATE_HOME", "/dev/null", 1);
    m_sandbox.Write("Log.html", "");
    Log::Instance().SetFileName("Log.html");
    EXPECT_EQ(FindSaveFolder(subFolder, "."), "./");
    EXPECT_THAT(m_sandbox.Read("Log.html"), HasSubstr("Unable to find suitable folder to save data."));
}

TEST_F(Services, RegistryKeysLastAndKeepTheirValuesApart) {
    EXPECT_TRUE(RegistryKey("Software\\A").WasCreated());
    RegistryKey key("SOFTWARE\\a");
    EXPECT_FALSE(key.WasCreated());
    EXPECT_TRUE(key.SetString("long", std::string(300, 'x')));
    EXPECT_TRUE(key.OpenSubKey("B").SetString("name", "below"));
    EXPECT_FALSE(key.SetString("other", "1\nname = forged"));
    EXPECT_EQ(key.GetString("LONG").size(), 255);
    EXPECT_EQ(key.GetString("name"), "");
    EXPECT_EQ(RegistryKey("Software\\A\\B").GetString("name"), "below");

    setenv("XDG_CONFIG_HOME", "/dev/null", 1);
    RegistryKey closed("Software\\A");
    EXPECT_FALSE(closed.IsOpen());
    EXPECT_FALSE(closed.SetString("name", "text"));
    EXPECT_FALSE(closed.OpenSubKey("B").IsOpen());
}

TEST_F(Services, TheWallpaperFitsTheScreen) {
    EXPECT_EQ(WallpaperSuffix({1280, 1024}), "-1280x800.bmp");
    EXPECT_EQ(WallpaperSuffix({800, 600}), "-800x600.bmp");
    EXPECT_EQ(WallpaperSuffix({1600, 1200}), "-1280x960.bmp");

    const Testing::FakeProgram gsettings(m_sandbox, "gsettings");
    SetSystemWallpaper("Missing");
    EXPECT_EQ(gsettings.Arguments(), "");
    m_sandbox.Write("Art/Ann's #1-1024x768.bmp", "image");
    SetSystemWallpaper("art\\Ann's #1");
    EXPECT_THAT(gsettings.Arguments(), testing::StartsWith("set\norg.gnome.desktop.background\npicture-uri\nfile:///"));
    EXPECT_THAT(gsettings.Arguments(), HasSubstr("/program/Art/Ann%27s%20%231-1024x768.bmp\n"));
}

TEST_F(Services, OnlyAnExistingScreenSaverIsRecorded) {
    m_sandbox.Write("lantern.scr", "");
    SetSystemScreenSaver("lantern.scr");
    SetSystemScreenSaver("missing.scr");
    EXPECT_EQ(RegistryKey("Control Panel\\Desktop").GetString("SCRNSAVE.EXE"), m_root + "/program/lantern.scr");
}

TEST_F(Services, ACopyLandsInTheDocumentsFolderAndNowhereElse) {
    m_sandbox.Write("data/guide.txt", "new");
    m_sandbox.Write(m_root + "/Documents/Guide.txt", "old");
    SaveResourceIntoMyDocumetsFolder("data\\guide.txt", "Guide.txt");
    SaveResourceIntoMyDocumetsFolder("missing.txt", "Guide.txt");
    SaveResourceIntoMyDocumetsFolder("data/guide.txt", "..\\.profile");
    EXPECT_EQ(m_sandbox.Read(m_root + "/Documents/Guide.txt"), "new");
    EXPECT_FALSE(fs::exists(m_root + "/.profile"));
}

}  // namespace
}  // namespace Orvane
