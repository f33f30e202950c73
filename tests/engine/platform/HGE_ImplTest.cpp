/*
 * Drives the engine through its public interface and judges it by what it returns and by the files
 * it leaves in the program folder. The fixture supplies that folder and the engine reference, and
 * it can build zip packs on disk. States such as the log file and the settings file are set first,
 * because the calls that follow write to or read from whatever they name. Most expectations then
 * compare a whole file or a returned value, so order and repetition count as well as content.
 */
#include <gmock/gmock.h>
#include <zip.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <map>
#include <set>

#include "tests/support/TestPlatform.h"

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

class HGE_ImplTest : public testing::Test, public Testing::TestPlatform {
protected:
    /// The entries are not compressed, so that a test can damage them.
    void WritePack(const std::string& name, const std::map<std::string, std::string>& entries,
                   const char* password = nullptr) {
        zip_t* archive = zip_open((ProgramFolder() / name).c_str(), ZIP_CREATE, nullptr);
        for (const auto& [path, bytes] : entries) {
            // The zero tells libzip not to take over the buffer. It reads the bytes only when the
            // archive is closed, so the entries must stay alive until then, as the caller's map
            // does.
            const zip_int64_t index =
                zip_file_add(archive, path.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
            zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
            zip_file_set_encryption(archive, index, password ? ZIP_EM_AES_128 : ZIP_EM_NONE, password);
        }
        // Closing is what writes the file, so errors in adding entries show up here at the latest.
        ASSERT_EQ(zip_close(archive), 0);
    }

    hgeRef hge;
};

TEST_F(HGE_ImplTest, ThereIsOneEngineOfOneVersion) {
    EXPECT_EQ(&*hge, &Hge());
    // A caller built for another version gets null instead of an engine.
    EXPECT_EQ(hgeCreate(HGE_VERSION + 1), nullptr);
}

// The start is tried before initiation and again without a frame function, and both must fail. The
// pattern is anchored at the start, so the stale text must be gone once the log file is set. The
// title holds a percent sign to show that it is never taken for a format string.
TEST_F(HGE_ImplTest, TheLogTellsARunFromStartToEnd) {
    Write("engine.log", "stale");
    hge->System_SetState(HGE_LOGFILE, "engine.log");
    hge->System_SetState(HGE_TITLE, "100%s");
    EXPECT_FALSE(hge->System_Start());
    Initiate(8, 8);
    EXPECT_FALSE(hge->System_Start());
    EXPECT_EQ(hge->System_GetErrorMessage(), "System_Start: No frame function defined");
    hge->System_Shutdown();
    EXPECT_THAT(Read("engine.log"),
                ContainsRegex("^System_Start: System_Initiate wasn't called\nHGE Started..\nHGE version: 1.80\n"
                              "Date: [0-9.]{10}, [0-9:]{8}\nApplication: 100%s\nOS: .*K free\n.*Init done.\n"
                              ".*\n\nFinishing..\nThe End.\n$"));
}

// A failure that comes every frame must not fill the disk.
TEST_F(HGE_ImplTest, ALineThatRepeatsTheOneBeforeIsCountedUntilAnotherComesOrTheLogEnds) {
    hge->System_SetState(HGE_LOGFILE, "engine.log");
    // The first "again" is written at once and the next two are counted, so the count of 2 appears
    // just before "other". The repeat of "last" is still pending when the file is first read, and
    // emptying the log name brings it out.
    for (const char* line : {"again", "again", "again", "other", "again", "last", "last"}) {
        hge->System_Log(line);
    }
    EXPECT_EQ(Read("engine.log"), "again\nThe line above came 2 more times.\nother\nagain\nlast\n");

    hge->System_SetState(HGE_LOGFILE, "");
    EXPECT_EQ(Read("engine.log"),
              "again\nThe line above came 2 more times.\nother\nagain\nlast\n"
              "The line above came 1 more time.\n");
}

TEST_F(HGE_ImplTest, ALinkPutInThePlaceOfTheLogGetsNoLinesAndIsToldOnce) {
    hge->System_SetState(HGE_LOGFILE, "engine.log");
    Write("mine", "mine");
    // The log is swapped for a link to another file while the engine still has it as its log.
    // Following the link would add lines to that file.
    std::filesystem::remove(ProgramFolder() / "engine.log");
    std::filesystem::create_symlink(ProgramFolder() / "mine", ProgramFolder() / "engine.log");

    testing::internal::CaptureStderr();
    hge->System_Log("one");
    hge->System_Log("two");
    const std::string told = testing::internal::GetCapturedStderr();

    EXPECT_EQ(Read("mine"), "mine");
    // Two lines were refused, but one complaint is enough.
    EXPECT_EQ(std::ranges::count(told, '\n'), 1) << told;
    EXPECT_THAT(told, HasSubstr("engine.log is no longer the file that this run started"));
}

TEST_F(HGE_ImplTest, OfTheAddedStatesOnlyTheTextureClampReadsBack) {
    hge->System_SetState(HGE_TEXTURECLAMP, true);
    hge->System_SetState(HGE_FRAMESMOOTHING, true);
    const hgeCallback callback = [] { return true; };
    for (const hgeFuncState state :
         {HGE_FRAMEFUNC, HGE_GFXRESTOREFUNC, HGE_WINDOWMODECHANGEDFUNC, HGE_WINDOWMODEQUERYFUNC}) {
        hge->System_SetState(state, callback);
    }
    // Setting a bool state that does not exist changes none that does, whichever the value.
    const auto readable = [this] {
        std::vector<bool> states;
        for (const hgeBoolState state : {HGE_WINDOWED, HGE_ZBUFFER, HGE_TEXTUREFILTER, HGE_USESOUND, HGE_DONTSUSPEND,
                                         HGE_HIDEMOUSE, HGE_TEXTURECLAMP}) {
            states.push_back(hge->System_GetState(state));
        }
        return states;
    };
    const std::vector<bool> before = readable();
    for (const int unknown : {0, 8, 50, 53, 99}) {
        // Both values are tried because a stray write of the value that a state already has would
        // go unnoticed.
        for (const bool value : {true, false}) {
            hge->System_SetState(static_cast<hgeBoolState>(unknown), value);
            EXPECT_EQ(readable(), before) << unknown << " " << value;
        }
    }
    EXPECT_TRUE(hge->System_GetState(HGE_TEXTURECLAMP));
    EXPECT_FALSE(hge->System_GetState(HGE_FRAMESMOOTHING));
    EXPECT_TRUE(hge->System_GetState(HGE_FRAMEFUNC));
    for (const hgeFuncState state : {HGE_GFXRESTOREFUNC, HGE_WINDOWMODECHANGEDFUNC, HGE_WINDOWMODEQUERYFUNC}) {
        EXPECT_FALSE(hge->System_GetState(state)) << state;
    }
}

TEST_F(HGE_ImplTest, InitiationFailsWithoutADisplay) {
    // No SDL video driver has this name, so the window cannot be made on any machine.
    setenv("SDL_VIDEODRIVER", "none", 1);
    EXPECT_FALSE(hge->System_Initiate());
    EXPECT_EQ(hge->System_GetErrorMessage(), "Can't create window");
    EXPECT_FALSE(hge->Gfx_BeginScene());
}

TEST_F(HGE_ImplTest, SettingsIgnoreCaseAndSurviveOddValues) {
    // The values cover trailing words, a number beyond int, a word and nothing at all. They read
    // as 1, INT_MAX, 0 and the caller's default of 7.
    Write("app.ini", "; Mine\r\n[System]\r\nWindowed = 1 yes\r\nHuge=99999999999\r\nWord=on\r\nEmpty=\r\n");
    hge->System_SetState(HGE_INIFILE, "App.ini");
    EXPECT_EQ(hge->Ini_GetInt("SYSTEM", "windowed", 7), 1);
    EXPECT_EQ(hge->Ini_GetInt("SYSTEM", "Huge", 7), INT_MAX);
    EXPECT_EQ(hge->Ini_GetInt("SYSTEM", "Word", 7), 0);
    EXPECT_EQ(hge->Ini_GetInt("SYSTEM", "Empty", 7), 7);
    EXPECT_EQ(hge->Ini_GetString("Other", "Word", "none"), "none");

    hge->Ini_SetInt("SYSTEM", "WINDOWED", 0);
    hge->Ini_SetFloat("Sound", "Volume", 0.25f);
    // Written as it stands, this value would put a second Volume line into the file. The whole
    // setting is refused, so not even its name appears.
    hge->Ini_SetString("Sound", "Name", "a\nVolume=1");
    EXPECT_EQ(hge->Ini_GetFloat("sound", "volume", 0), 0.25f);
    // The key keeps the spelling it had in the file although it was set as WINDOWED, and the
    // comment line survives the rewrite.
    EXPECT_THAT(Read("app.ini"), AllOf(HasSubstr("; Mine"), HasSubstr("Windowed=0\n"), Not(HasSubstr("Name"))));

    // The file is changed behind the engine's back, so the next read must not answer from values
    // it remembers. The last line also lacks its newline.
    Write("app.ini", "[System]\nWindowed=5");
    EXPECT_EQ(hge->Ini_GetInt("SYSTEM", "Windowed", 7), 5);
}

TEST_F(HGE_ImplTest, AnAbsurdlyLargeSettingsFileIsReadAsEmptyAndSaidOnce) {
    constexpr size_t kLongerThanAnySettings = 64 << 10;
    hge->System_SetState(HGE_LOGFILE, "engine.log");
    // The filler alone is 65536 bytes, and the two lines before it add 20, which takes the file
    // just over the limit. The setting stands at the front, so reading only a part of the file
    // would still find it and fail the test.
    Write("app.ini", "[SYSTEM]\nWindowed=1\n" + std::string(kLongerThanAnySettings, ';'));
    hge->System_SetState(HGE_INIFILE, "app.ini");
    EXPECT_EQ(hge->Ini_GetInt("SYSTEM", "Windowed", 7), 7);
    EXPECT_EQ(hge->Ini_GetInt("SYSTEM", "Windowed", 7), 7);
    const std::string log = Read("engine.log");
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    EXPECT_THAT(log, HasSubstr("-WARNING: " + (ProgramFolder() / "app.ini").string() + " is larger than 65536 bytes"));
}

TEST_F(HGE_ImplTest, ASettingThatCannotBeSavedHoldsForTheRun) {
    // The folder does not exist, so saving fails. The error names the setting, and the value must
    // still be readable afterwards.
    hge->System_SetState(HGE_INIFILE, "missing/app.ini");
    hge->Ini_SetInt("SYSTEM", "Windowed", 1);
    EXPECT_THAT(hge->System_GetErrorMessage(), HasSubstr("Windowed"));
    EXPECT_EQ(hge->Ini_GetInt("SYSTEM", "Windowed", 0), 1);
}

// The same name exists in both packs and in the folder, each with its own text, so the text loaded
// tells which source answered. Removing the sources one by one uncovers the next. Names match
// whatever their case, slashes or leading dot.
TEST_F(HGE_ImplTest, TheLatestPackComesFirstAndTheFolderLast) {
    Write("data/a.txt", "folder");
    WritePack("old.zip", {{"Data/A.txt", "old"}, {"data/empty", ""}});
    WritePack("new.zip", {{"data/a.txt", "new"}}, "secret");
    ASSERT_TRUE(hge->Resource_AttachPack("OLD.zip", "") && hge->Resource_AttachPack("new.zip", "secret"));
    EXPECT_EQ(hge->Resource_Load(".\\DATA\\a.txt"), "new");
    // An empty entry is found and gives an empty text, which differs from finding nothing.
    EXPECT_EQ(hge->Resource_Load("data/empty"), "");
    hge->Resource_RemovePack("new.zip");
    EXPECT_EQ(hge->Resource_Load("data/a.txt"), "old");
    hge->Resource_RemoveAllPacks();
    EXPECT_EQ(hge->Resource_Load("data\\A.txt"), "folder");
    EXPECT_FALSE(hge->Resource_Exists("data/empty") || hge->Resource_Exists("data"));
}

TEST_F(HGE_ImplTest, ABadPackGivesNothing) {
    WritePack("locked.zip", {{"locked", "text"}}, "secret");
    WritePack("damaged.zip", {{"damaged", "intact"}});
    std::string bytes = Read("damaged.zip");
    // A zip file keeps its directory at the end, so half a file has none and cannot be attached.
    Write("short.zip", bytes.substr(0, bytes.size() / 2));
    // The new word is as long as the old one, so all offsets and sizes still hold and only the
    // checksum tells of the damage.
    Write("damaged.zip", bytes.replace(bytes.find("intact"), 6, "broken"));

    EXPECT_FALSE(hge->Resource_AttachPack("short.zip", ""));
    // A wrong password does not show when a pack is attached, but only when an entry is read.
    ASSERT_TRUE(hge->Resource_AttachPack("locked.zip", "guess") && hge->Resource_AttachPack("damaged.zip", ""));
    EXPECT_FALSE(hge->Resource_Load("locked"));
    EXPECT_FALSE(hge->Resource_Load("damaged"));
    EXPECT_EQ(hge->System_GetErrorMessage(), "Can't load resource: damaged");
}

TEST_F(HGE_ImplTest, RandomNumbersRepeatBySeedAndReachBothEnds) {
    hge->Random_Seed(5);
    // This range holds 2^32 values, more than an int can count.
    const int first = hge->Random_Int(INT_MIN, INT_MAX);
    std::set<int> seen;
    for (int draw = 0; draw < 100; ++draw) {
        // The bounds come in reverse order, and both belong to the range. The seed is fixed, so
        // the hundred draws are the same in every run.
        seen.insert(hge->Random_Int(1, -1));
        EXPECT_NEAR(hge->Random_Float(2, 3), 2.5f, 0.5f);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    hge->Random_Seed(5);
    EXPECT_EQ(hge->Random_Int(INT_MIN, INT_MAX), first);
}

}  // namespace
