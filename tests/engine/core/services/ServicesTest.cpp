#include <gmock/gmock.h>

#include "engine/core/base/Singleton.h"
#include "engine/core/log/Log.h"
#include "engine/core/services/DesktopServices.h"
#include "engine/core/services/Folders.h"
#include "engine/core/services/Paths.h"
#include "engine/core/services/RegistryKey.h"
#include "engine/platform/desktop/Registry.h"
#include "tests/support/FakeProgram.h"
#include "tests/support/LogFile.h"
#include "tests/support/Sandbox.h"

namespace fs = std::filesystem;

namespace Orvane {
namespace {

using testing::HasSubstr;

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename());
    }
    return names;
}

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
    // A probe that wrote at its fixed name would write wherever a link there leads.
    m_sandbox.Write(m_root + "/mine", "mine");
    fs::create_directories(m_sandbox.UserFolder());
    fs::create_symlink(m_root + "/mine", m_sandbox.UserFolder() / "writetest.dat");
    m_sandbox.Write(m_sandbox.UserFolder() / "writetest.dat.~Ab3xYz", "a probe that a kill left");
    EXPECT_EQ(FindSaveFolder("Fenwold Studio\\Lanternfold 2\\", "."), m_sandbox.UserFolder().string() + "/");
    EXPECT_EQ(m_sandbox.Read(m_root + "/mine"), "mine");
    EXPECT_THAT(Names(m_sandbox.UserFolder()), testing::ElementsAre("writetest.dat"));

    // From the common folder this leads into /proc, where not even root can write.
    const std::string subFolder = "../../proc/save";
    setenv("XDG_DATA_HOME", "/dev/null", 1);
    setenv("XDG_STATE_HOME", (m_root + "/a/b").c_str(), 1);
    EXPECT_TRUE(fs::equivalent(FindSaveFolder(subFolder, "."), m_root + "/proc/save"));

    setenv("XDG_STATE_HOME", "/dev/null", 1);
    EXPECT_EQ(FindSaveFolder(subFolder, "."), "./");

    // The folder is chosen before the log has a file, as the program starts.
    Log::Instance().SetFileName("Log.html");
    Log::Instance().StartSession();
    const auto rows = Testing::ReadLogRows(m_sandbox.ProgramFolder() / "Log.html", "Warning");
    EXPECT_THAT(rows, testing::ElementsAre(
                          "Data is saved in " + m_root + "/proc/save/, as /dev/null/../../proc/save/ is not writable.",
                          "Unable to find suitable folder to save data.",
                          "Data is saved in " + m_root + "/program/, as /dev/null/../../proc/save/ is not writable."));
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

TEST_F(Services, ARegistryThatCannotBeReadIsSetAsideOrLeftAlone) {
    const fs::path file = m_root + "/config/lanternfold-registry.ini";
    const fs::path aside = fs::path(file) += ".corrupt";
    const std::string huge = "[Software\\A]\nname=mine\n" + std::string(64 << 10, ';');
    std::vector<std::string> said;
    Platform::ReportRegistryTo([&](std::string_view line) { said.emplace_back(line); });
    m_sandbox.Write(file, huge);
    EXPECT_TRUE(RegistryKey("Software\\A").SetString("name", "new"));
    EXPECT_EQ(m_sandbox.Read(aside), huge);
    EXPECT_THAT(m_sandbox.Read(file), HasSubstr("name=new"));
    EXPECT_THAT(said, testing::ElementsAre(HasSubstr(
                          file.string() + " is larger than 65536 bytes, and is set aside as " + aside.string())));

    // Every name taken: the file stays as it is, whatever is set.
    for (const char* number : {"2", "3", "4", "5", "6", "7", "8", "9"}) {
        m_sandbox.Write(aside.string() + number, "");
    }
    m_sandbox.Write(file, huge);
    EXPECT_FALSE(RegistryKey("Software\\A").SetString("name", "newer"));
    EXPECT_EQ(m_sandbox.Read(file), huge);
    EXPECT_THAT(said.back(), HasSubstr("cannot be set aside: it is left as it is for this run."));
    Platform::ReportRegistryTo({});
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
    // The documents folder may itself be a link; links inside it may lead anywhere.
    m_sandbox.Write("data/guide.txt", "new");
    m_sandbox.Write(m_root + "/papers/Guide.txt", "old");
    // Names that a replacement's drafts might have; in the documents they are the player's own.
    for (const char* neighbour : {"/papers/Guide.txt.new", "/papers/Guide.txt.~Ab3xYz"}) {
        m_sandbox.Write(m_root + neighbour, "mine");
    }
    m_sandbox.Write(m_root + "/mine.txt", "mine");
    fs::create_directories(m_root + "/papers/inner");
    fs::create_symlink(m_root + "/papers", m_root + "/Documents");
    fs::create_symlink(m_root, m_root + "/papers/out");
    fs::create_symlink(m_root + "/mine.txt", m_root + "/papers/Mine.txt");
    fs::create_symlink(m_root + "/papers/inner", m_root + "/papers/Inner");

    SaveResourceIntoMyDocumetsFolder("data\\guide.txt", "Guide.txt");
    SaveResourceIntoMyDocumetsFolder("missing.txt", "Guide.txt");
    for (const char* escape : {"..\\.profile", "out/.profile", "Mine.txt", "out"}) {
        SaveResourceIntoMyDocumetsFolder("data/guide.txt", escape);
    }
    SaveResourceIntoMyDocumetsFolder("data/guide.txt", "Inner/Guide.txt");

    EXPECT_EQ(m_sandbox.Read(m_root + "/papers/Guide.txt"), "new");
    EXPECT_EQ(m_sandbox.Read(m_root + "/papers/Guide.txt.new"), "mine");
    EXPECT_EQ(m_sandbox.Read(m_root + "/papers/Guide.txt.~Ab3xYz"), "mine");
    EXPECT_EQ(m_sandbox.Read(m_root + "/papers/inner/Guide.txt"), "new");
    EXPECT_EQ(m_sandbox.Read(m_root + "/mine.txt"), "mine");
    EXPECT_TRUE(fs::is_symlink(m_root + "/papers/out"));
    EXPECT_FALSE(fs::exists(m_root + "/.profile"));
}

}  // namespace
}  // namespace Orvane
