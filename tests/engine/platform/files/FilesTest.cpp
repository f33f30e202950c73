#include "engine/platform/files/Files.h"

#include <gmock/gmock.h>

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

TEST_F(FilesTest, AFailedReplacementKeepsTheOldBytes) {
    ASSERT_TRUE(ReplaceFile(ExactPath("file"), "old"));
    std::filesystem::create_symlink("/dev/full", ProgramFolder() / "file.new");

    EXPECT_FALSE(ReplaceFile(ExactPath("file"), "new"));
    EXPECT_EQ(Read("file"), "old");
    EXPECT_TRUE(ReplaceFile(ExactPath("file"), "newer"));
    EXPECT_EQ(Read("file"), "newer");
}

TEST_F(FilesTest, LinesEndInEitherWay) {
    EXPECT_THAT(SplitLines("a\r\n\nb\n"), testing::ElementsAre("a", "", "b"));
}

}  // namespace
}  // namespace Platform
