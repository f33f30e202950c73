/*
 * Pins the edge cases of the text helpers: trimming, splitting, tokens, and conversion of colours,
 * angles and numbers.
 */
#include "engine/core/base/Text.h"

#include <gmock/gmock.h>

namespace Orvane {
namespace {

using testing::ElementsAre;

TEST(Text, TrimAndToLowerLeaveOtherBytesAlone) {
    EXPECT_EQ(Trim(" \t\r\n"), "");
    // Bytes above ASCII, such as a Latin-1 no-break space, are neither trimmed nor changed in
    // case.
    EXPECT_EQ(Trim("\n a b\xA0\r\n"), "a b\xA0");
    EXPECT_EQ(ToLower("@AZ[\xC0"), "@az[\xC0");
}

TEST(Text, SplittingKeepsOnlyTheLastEmptyPiece) {
    EXPECT_THAT(SplitString(" ,", " a, b"), ElementsAre("a", "b"));
    EXPECT_THAT(SplitString(" ", "a b "), ElementsAre("a", "b", ""));
    EXPECT_THAT(SplitString(" ", ""), ElementsAre(""));
}

TEST(Text, TokensEndAfterTheLongestOfTheEarliestSeparators) {
    // At "..." both "." and "..." match, and the longer one wins. The ends of the text are
    // trimmed, inner spaces stay, and an empty separator is ignored.
    EXPECT_THAT(TokenizeString({".", "!", "..."}, " Wait... What! Go\n"), ElementsAre("Wait...", " What!", " Go"));
    EXPECT_THAT(TokenizeString({"", "."}, "a.b."), ElementsAre("a.", "b."));
    EXPECT_THAT(TokenizeString({}, "a.b"), ElementsAre());
}

TEST(Text, Colours) {
    // After "0x" a character that is no hex digit counts as F, and only the last eight digits
    // remain: 0x123456789A gives 0x3456789A.
    const std::pair<const char*, Platform::Color> cases[] = {
        {"0xFF00ff7a", 0xFF00FF7A},
        {"0xzG", 0xFF},
        {"0x123456789A", 0x3456789A},
        {"0x", 0},
        {"255", 255},
        {"-1", 0xFFFFFFFF},
        {"4278190080", 0xFF000000},
        {"red", 0},
    };
    for (const auto& [text, color] : cases) {
        EXPECT_EQ(ParseColor(text), color) << text;
    }
    EXPECT_EQ(IntToHexString(0xABC), "0x00000ABC");
}

TEST(Text, Numbers) {
    // Exactly one trailing 'd' marks degrees, so "90d" becomes pi/2 while "90dd" stays 90.
    const std::pair<const char*, float> cases[] = {
        {"90d", 1.5707963f}, {" -1.5", -1.5f}, {"90dd", 90}, {"90deg", 90}, {"d", 0}, {"nan", 0}, {"", 0},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_FLOAT_EQ(ParseAngle(text), number) << text;
    }
    EXPECT_EQ(FloatToString(3900), "3900");
    EXPECT_EQ(FloatToString(0.1f), "0.1");
    EXPECT_EQ(FloatToString(-1234567), "-1.23457e+06");
}

}  // namespace
}  // namespace Orvane
