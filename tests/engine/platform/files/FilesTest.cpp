/*
 * Puts the file functions through what other programs, full disks and links can do to a path
 * between two calls. Each test lays out files in its sandbox, calls a function and then checks
 * both the result and the bytes and names left behind. Functions that take a plain path look it up
 * anew, while a held folder keeps hold of the folder it opened, and an identity ties a write to
 * one particular file. Refused writes must leave everything as it was.
 */
#include "engine/platform/files/Files.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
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
    // No entry has this spelling, so the case is ignored. Of the two candidates, English.txt is
    // the one taken.
    EXPECT_EQ(ReadFile(ContentPath("DATA\\text/ENGLISH.TXT")), "upper");
    // The part that exists takes its spelling from the disk, and the rest stays as it was asked
    // for.
    EXPECT_EQ(ContentPath("DATA/new/File"), ProgramFolder() / "data/new/File");
    EXPECT_EQ(ContentPath("/no/such"), "/no/such");
    // An exact path gets no such help, so "text" does not find "Text".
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

// The held folder clears names that end in .new, or in .~ and six characters, even where such a
// name is a link. The seven letters of "toolong" and the longer "newer" do not fit. Replacing by
// plain path leaves the same names alone. The link called "file" is itself replaced, so the file
// it points to keeps its text.
TEST_F(FilesTest, AReplacementFollowsNoLinkAndClearsAwayOnlyItsOwnDrafts) {
    namespace fs = std::filesystem;
    const fs::path folder = ProgramFolder() / "saves";
    Write("mine", "mine");
    for (const char* name : {"saves/file.~Ab3dE9", "elsewhere/file.~Ab3dE9", "elsewhere/file.new"}) {
        Write(name, "a draft that a kill left, or someone's own file");
    }
    Write("saves/file.~toolong", "not a draft");
    Write("saves/file.newer", "not a draft");
    fs::create_symlink(ProgramFolder() / "mine", folder / "file");
    fs::create_symlink(ProgramFolder() / "mine", folder / "file.new");

    const HeldFolder held(folder, HeldFolder::Links::Refused);
    EXPECT_TRUE(held.ReplaceFile("file", "new"));
    EXPECT_TRUE(ReplaceFile(ProgramFolder() / "elsewhere/file", "new"));
    EXPECT_EQ(Read("mine"), "mine");
    EXPECT_FALSE(fs::is_symlink(folder / "file"));
    EXPECT_EQ(Read("saves/file"), "new");
    EXPECT_THAT(Names(folder), testing::ElementsAre("file", "file.newer", "file.~toolong"));
    EXPECT_THAT(Names(ProgramFolder() / "elsewhere"), testing::ElementsAre("file", "file.new", "file.~Ab3dE9"));
}

TEST_F(FilesTest, AReplacementKeepsThePermissionsOfTheFile) {
    namespace fs = std::filesystem;
    const fs::path file = ProgramFolder() / "file";
    Write("file", "old");
    // These rights are narrower than a new file usually gets, so a draft that did not copy them
    // would show.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(ReplaceFile(file, "new"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FilesTest, AFailedReplacementKeepsTheOldBytesAndLeavesNoDraft) {
    namespace fs = std::filesystem;
    const fs::path folder = ProgramFolder() / "saves";
    Write("saves/folder/inside", "");
    ASSERT_TRUE(ReplaceFile(folder / "file", "old"));

    bool replaced = true;
    {
        // The limit is three bytes, the size of the old text. The five bytes of "newer" cannot be
        // written, and the limit ends with this scope.
        const Testing::FullDisk full(std::string_view("old").size());
        replaced = ReplaceFile(folder / "file", "newer");
    }
    EXPECT_FALSE(replaced);
    EXPECT_FALSE(ReplaceFile(folder / "folder", "a file cannot replace a folder"));
    EXPECT_EQ(Read("saves/file"), "old");
    EXPECT_THAT(Names(folder), testing::ElementsAre("file", "folder"));
}

TEST_F(FilesTest, AppendingAndOverwritingReachOnlyTheFileIdentified) {
    namespace fs = std::filesystem;
    const fs::path log = ExactPath("log");
    Write("mine", "mine");
    Write("log", "ab");
    const auto identity = IdentifyFile(log);
    ASSERT_TRUE(identity);
    EXPECT_TRUE(AppendToFile(log, *identity, "c>"));
    // The number says how many bytes at the end are replaced. From "abc>" the last one gives way
    // to "d>", which makes "abcd>". A tail of 9 is longer than the five bytes there are, so
    // nothing is written.
    EXPECT_TRUE(OverwriteTail(log, *identity, 1, "d>"));
    EXPECT_FALSE(OverwriteTail(log, *identity, 9, "longer than the file"));
    EXPECT_EQ(Read("log"), "abcd>");

    // What stands in the file's place later: a link, a pipe that nobody reads or does, another file's hard link.
    int reader = -1;
    // Each round removes what the last one left, puts something else under the same name and
    // expects both kinds of write to refuse it.
    const auto plant = [&](const std::function<void()>& make) {
        fs::remove(log);
        make();
        EXPECT_FALSE(AppendToFile(log, *identity, "row"));
        EXPECT_FALSE(OverwriteTail(log, *identity, 1, "row"));
    };
    plant([&] { fs::create_symlink(ProgramFolder() / "mine", log); });
    // Opening a pipe for writing normally waits for a reader, so a careless write would hang here
    // instead of failing.
    plant([&] { ASSERT_EQ(mkfifo(log.c_str(), 0600), 0); });
    plant([&] {
        ASSERT_EQ(mkfifo(log.c_str(), 0600), 0);
        // Without O_NONBLOCK this open would itself wait for a writer. The reader stays open until
        // the end, so that a write into the pipe would succeed if it were tried.
        reader = open(log.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
    });
    // A hard link looks like any regular file, so nothing but the identity gives it away.
    plant([&] { fs::create_hard_link(ProgramFolder() / "mine", log); });
    // With nothing in the place, a write must not create the file again.
    plant([] {});
    close(reader);
    EXPECT_EQ(Read("mine"), "mine");
    EXPECT_FALSE(fs::exists(log));
    EXPECT_FALSE(IdentifyFile(ProgramFolder() / "mine") == identity);
}

TEST_F(FilesTest, AWriteThatFindsTheDiskFullLeavesTheFileAsItWas) {
    const std::filesystem::path log = ExactPath("log");
    Write("log", "<rows></end>");
    const auto identity = IdentifyFile(log);
    ASSERT_TRUE(identity);
    {
        // The disk has room for 18 bytes and the file starts with 12. The first overwrite needs 6
        // + 18 = 24 and the append 12 + 16 = 28, so both fail. The last one needs 6 + 12 = 18 and
        // just fits.
        const Testing::FullDisk full(std::string_view("<rows><row/></end>").size());
        EXPECT_FALSE(OverwriteTail(log, *identity, 6, "<row/><row/></end>"));
        EXPECT_FALSE(AppendToFile(log, *identity, "<a row too long>"));
        // The reason is read from errno, so the append must not let its own clean-up overwrite it.
        EXPECT_TRUE(IsDiskFull(errno));
        EXPECT_EQ(Read("log"), "<rows></end>");
        EXPECT_TRUE(OverwriteTail(log, *identity, 6, "<row/></end>"));
    }
    EXPECT_EQ(Read("log"), "<rows><row/></end>");
}

TEST_F(FilesTest, AHeldFolderIsReachedWhateverIsDoneToItsPath) {
    namespace fs = std::filesystem;
    Write("user/file", "old");
    Write("elsewhere/file", "theirs");
    const fs::path user = ProgramFolder() / "user";
    fs::create_directory_symlink(user, ProgramFolder() / "link");
    EXPECT_FALSE(HeldFolder(ProgramFolder() / "link", HeldFolder::Links::Refused).IsOpen());
    EXPECT_TRUE(HeldFolder(ProgramFolder() / "link", HeldFolder::Links::Followed).IsOpen());

    const HeldFolder held(user, HeldFolder::Links::Refused);
    ASSERT_TRUE(held.IsOpen());

    // The open folder moves away, and its old path now leads to someone else's. Reads, writes,
    // renames and folders opened through the held one must all end up in "moved".
    fs::rename(user, ProgramFolder() / "moved");
    fs::create_directory_symlink(ProgramFolder() / "elsewhere", user);
    EXPECT_EQ(held.ReadFile("file"), "old");
    EXPECT_TRUE(held.ReplaceFile("file", "new"));
    EXPECT_TRUE(held.CreateFolders("data/inner"));
    EXPECT_TRUE(held.RenameWithoutReplacing("file", "data/file"));
    const HeldFolder inner(held, "data", HeldFolder::Links::Refused);
    EXPECT_TRUE(inner.ReplaceFile("other", "inner"));
    // The path is put together from the one the folder was opened by, so it names the old place
    // although the files are now elsewhere.
    EXPECT_EQ(inner.PathOf("other"), user / "data/other");
    EXPECT_EQ(Read("moved/data/file"), "new");
    EXPECT_EQ(Read("moved/data/other"), "inner");
    EXPECT_EQ(Names(ProgramFolder() / "elsewhere"), std::set<std::string>{"file"});
    // A plain path is a path, whatever folders are held.
    EXPECT_EQ(ReadFile(user / "file"), "theirs");
}

TEST_F(FilesTest, AFolderIsLockedOnceAtATime) {
    namespace fs = std::filesystem;
    Write("user/app.lock", "");
    {
        // The lock lasts as long as this object, and the inner scope releases it. A second holder
        // is refused even within the same process.
        HeldFolder first(ProgramFolder() / "user", HeldFolder::Links::Followed);
        EXPECT_EQ(first.TakeLock(), HeldFolder::Lock::Held);
        // Nothing that is done to the folder's entries unlocks it.
        fs::remove(ProgramFolder() / "user/app.lock");
        EXPECT_EQ(HeldFolder(ProgramFolder() / "user", HeldFolder::Links::Followed).TakeLock(),
                  HeldFolder::Lock::HeldElsewhere);
    }
    EXPECT_EQ(HeldFolder(ProgramFolder() / "user", HeldFolder::Links::Followed).TakeLock(), HeldFolder::Lock::Held);
    // A folder that cannot be opened is reported apart from one that is locked by another.
    EXPECT_EQ(HeldFolder(ProgramFolder() / "no folder", HeldFolder::Links::Followed).TakeLock(),
              HeldFolder::Lock::Failed);
}

TEST_F(FilesTest, OnlyAnOwnLinkInAFolderOfOnesOwnCountsAsTheUsers) {
    namespace fs = std::filesystem;
    Write("user/file", "");
    fs::create_directory_symlink(ProgramFolder(), ProgramFolder() / "user/link");
    // Sets the rights in full, so that the result does not depend on the umask of the run.
    fs::permissions(ProgramFolder() / "user", fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(IsOwnLink(ProgramFolder() / "user/link"));
    EXPECT_FALSE(IsOwnLink(ProgramFolder() / "user/file"));
    EXPECT_FALSE(IsOwnLink(ProgramFolder() / "user/missing"));
    // When others may write to the folder, any of them could have put the link there, so it no
    // longer counts.
    fs::permissions(ProgramFolder() / "user", fs::perms::others_write, fs::perm_options::add);
    EXPECT_FALSE(IsOwnLink(ProgramFolder() / "user/link"));

    // A group may write where it is the account's own, as systems that make one for each account have it.
    fs::permissions(ProgramFolder() / "user", fs::perms::others_write, fs::perm_options::remove);
    fs::permissions(ProgramFolder() / "user", fs::perms::group_write, fs::perm_options::add);
    const passwd* account = getpwuid(geteuid());
    const group* own = account ? getgrgid(account->pw_gid) : nullptr;
    // A group counts as the account's own if it has the same name and lists no members. This is
    // settled before the next group lookup, which may reuse the storage behind the pointer.
    const bool isOwnGroup = own && std::string(own->gr_name) == account->pw_name && !own->gr_mem[0];
    // An id of -1 leaves the owner as it is and changes the group alone.
    ASSERT_EQ(chown((ProgramFolder() / "user").c_str(), static_cast<uid_t>(-1), account->pw_gid), 0);
    EXPECT_EQ(IsOwnLink(ProgramFolder() / "user/link"), isOwnGroup);
    // Giving a folder to a foreign group takes special rights, so this check runs only where the
    // change succeeds.
    if (const group* other = getgrnam("nogroup");
        other && other->gr_gid != account->pw_gid &&
        chown((ProgramFolder() / "user").c_str(), static_cast<uid_t>(-1), other->gr_gid) == 0) {
        EXPECT_FALSE(IsOwnLink(ProgramFolder() / "user/link"));
    }
}

TEST_F(FilesTest, LinesEndInEitherWay) {
    // A blank line is kept, but the final newline does not start another line.
    EXPECT_THAT(SplitLines("a\r\n\nb\n"), testing::ElementsAre("a", "", "b"));
}

}  // namespace
}  // namespace Platform
