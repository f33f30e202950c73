/*
 * Checks that text passes between UTF-8 and a one-byte code page without loss, and that bad input
 * is dropped.
 */
#include "engine/platform/CodePage.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

TEST(CodePage, EveryCodeSurvivesTheRoundTrip) {
    std::string all;
    for (int code = 0; code < 256; ++code) {
        all += static_cast<char>(code);
    }
    EXPECT_EQ(Utf8ToCodePage(CodePageToUtf8(all)), all);
    EXPECT_EQ(CodePageToUtf8("a\x80\x88\x99\xA8\xB9\xC0\xFF"), "aЂ€™Ё№Ая");
}

TEST(CodePage, LeavesOutWhatHasNoCode) {
    EXPECT_EQ(Utf8ToCodePage("é日Я😀!"), "\xDF!");
    // Stray continuation bytes and cut-off sequences vanish while their neighbours stay.
    EXPECT_EQ(Utf8ToCodePage("x\x80y\xE2\x82z\xD0"), "xyz");
}

}  // namespace
}  // namespace Platform
