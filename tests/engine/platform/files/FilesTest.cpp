#include "engine/platform/files/Files.h"

#include <gmock/gmock.h>

#include <set>

#include "tests/support/FullDisk.h"
#include "tests/support/Sandbox.h"

namespace Platform {
namespace {

struct FilesTest : testing::Test, Testing::Sandbox {};

TEST_F(FilesTest, ContentNamesIgnoreCaseUnlessTheyMatchExactly) {
    Write("data/Text/English.txt", "upper");
    Write("data/Text/english.txt", "lower");

    EXPECT_EQ(ReadFile(ContentPath("data\\Text\\english.txt")), "lower");
    EXPECT_EQ(ReadFile(ContentPath("DATA\\text/ENGLISH.TXT")), "upper");
    EXPECT_EQ(ContentPath("DATA/new/File"), ProgramFolder() / "data/new/File");
    EXPECT_EQ(ContentPath("/no/such"), "/no/such");
    EXPECT_EQ(ReadFile(ExactPath("data\\text\\english.txt")), std::nullopt);
    EXPECT_EQ(ReadFile(ContentPath("data")), std::nullopt);
}

/// The names in a folder, links included.
std::set<std::string> Names(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename());
    }
    return names;
}

TEST_F(FilesTest, AReplacementFollowsNoLinkAndClearsAwayOldDrafts) {
    namespace fs = std::filesystem;
    const fs::path folder = ProgramFolder() / "saves";
    Write("mine", "mine");
    Write("saves/file.~Ab3dE9", "a draft that a kill left");
    Write("saves/file.~toolong", "not a draft");
    Write("saves/file.newer", "not a draft");
    fs::create_symlink(ProgramFolder() / "mine", folder / "file");
    fs::create_symlink(ProgramFolder() / "mine", folder / "file.new");

    EXPECT_TRUE(ReplaceFile(folder / "file", "new"));
    EXPECT_EQ(Read("mine"), "mine");
    EXPECT_FALSE(fs::is_symlink(folder / "file"));
    EXPECT_EQ(Read("saves/file"), "new");
    EXPECT_THAT(Names(folder), testing::ElementsAre("file", "file.newer", "file.~toolong"));
}

TEST_F(FilesTest, AFailedReplacementKeepsTheOldBytesAndLeavesNoDraft) {
    namespace fs = std::filesystem;
    const fs::path folder = ProgramFolder() / "saves";
    Write("saves/folder/inside", "");
    ASSERT_TRUE(ReplaceFile(folder / "file", "old"));

    bool replaced = true;
    {
        const Testing::FullDisk full(std::string_view("old").size());
        replaced = ReplaceFile(folder / "file", "newer");
    }
    EXPECT_FALSE(replaced);
    EXPECT_FALSE(ReplaceFile(folder / "folder", "a file cannot replace a folder"));
    EXPECT_EQ(Read("saves/file"), "old");
    EXPECT_THAT(Names(folder), testing::ElementsAre("file", "folder"));
}

TEST_F(FilesTest, AppendingAndOverwritingFollowNoLink) {
    namespace fs = std::filesystem;
    Write("mine", "mine");
    fs::create_symlink(ProgramFolder() / "mine", ProgramFolder() / "log");

    EXPECT_FALSE(AppendToFile(ExactPath("log"), "row"));
    EXPECT_FALSE(OverwriteTail(ExactPath("log"), 1, "row"));
    EXPECT_EQ(Read("mine"), "mine");

    EXPECT_TRUE(AppendToFile(ExactPath("new log"), "ab"));
    EXPECT_TRUE(AppendToFile(ExactPath("new log"), "c>"));
    EXPECT_TRUE(OverwriteTail(ExactPath("new log"), 1, "d>"));
    EXPECT_FALSE(OverwriteTail(ExactPath("new log"), 9, "longer than the file"));
    EXPECT_FALSE(OverwriteTail(ExactPath("missing"), 0, "row"));
    EXPECT_EQ(Read("new log"), "abcd>");
    EXPECT_FALSE(fs::exists(ExactPath("missing")));
}

TEST_F(FilesTest, ALockIsHeldOnceAtATimeAndNeverThroughALink) {
    namespace fs = std::filesystem;
    Write("mine", "mine");
    fs::create_symlink(ProgramFolder() / "mine", ProgramFolder() / "lock");
    {
        const FileLock first(ExactPath("lock"));
        EXPECT_EQ(first.GetState(), FileLock::State::Held);
        EXPECT_EQ(FileLock(ExactPath("lock")).GetState(), FileLock::State::HeldElsewhere);
    }
    EXPECT_EQ(FileLock(ExactPath("lock")).GetState(), FileLock::State::Held);
    EXPECT_EQ(FileLock(ExactPath("no folder/lock")).GetState(), FileLock::State::Unavailable);
    EXPECT_EQ(Read("mine"), "mine");
    EXPECT_FALSE(fs::is_symlink(ExactPath("lock")));
}

TEST_F(FilesTest, LinesEndInEitherWay) {
    EXPECT_THAT(SplitLines("a\r\n\nb\n"), testing::ElementsAre("a", "", "b"));
}

}  // namespace
}  // namespace Platform
