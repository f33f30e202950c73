#include "engine/platform/files/Files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <set>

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
    Write("saves/file.new.Ab3dE9", "a draft that a kill left");
    Write("saves/file.new.toolong", "not a draft");
    Write("saves/file.newer", "not a draft");
    fs::create_symlink(ProgramFolder() / "mine", folder / "file");
    fs::create_symlink(ProgramFolder() / "mine", folder / "file.new");

    EXPECT_TRUE(ReplaceFile(folder / "file", "new"));
    EXPECT_EQ(Read("mine"), "mine");
    EXPECT_FALSE(fs::is_symlink(folder / "file"));
    EXPECT_EQ(Read("saves/file"), "new");
    EXPECT_THAT(Names(folder), testing::ElementsAre("file", "file.new.toolong", "file.newer"));
}

TEST_F(FilesTest, AFailedReplacementKeepsTheOldBytesAndLeavesNoDraft) {
    namespace fs = std::filesystem;
    const fs::path folder = ProgramFolder() / "saves";
    Write("saves/folder/inside", "");
    ASSERT_TRUE(ReplaceFile(folder / "file", "old"));

    // A file may grow no further than its old size, so the draft cannot be written out.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit small{.rlim_cur = 3, .rlim_max = limit.rlim_max};
    const auto ignoredSignal = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool replaced = ReplaceFile(folder / "file", "newer");
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, ignoredSignal);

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
