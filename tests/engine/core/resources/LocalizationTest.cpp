/*
 * Follows a string table from empty, through a loaded file, to a file that is missing, and checks
 * which texts come from the built-in defaults.
 */
#include "engine/core/resources/Localization.h"

#include <gmock/gmock.h>

#include "tests/support/Sandbox.h"

namespace Orvane {
namespace {

TEST(LocalizationTest, MarksMissingTextsAndMergesTheDefaults) {
    const Testing::Sandbox sandbox;
    sandbox.Write("data/text/english.txt",
                  "[HGESTRINGTABLE]\nPLAY = \"Play\"\nWARNING = \"Careful\"\nFORCING_FULLSCREEN = \"Mine\"\n");
    CLocalization texts;
    EXPECT_EQ(texts.GetString("PLAY"), "$ NO STRING $");
    EXPECT_FALSE(texts.HasString("NO_SOUND_CARD"));

    // Loading brings in the defaults too. The file's WARNING wins over its default, but for
    // FORCING_FULLSCREEN the built-in text wins.
    texts.LoadStringTable("data\\text\\english.txt");
    EXPECT_EQ(texts.GetString("PLAY"), "Play");
    EXPECT_EQ(texts.GetString("WARNING"), "Careful");
    EXPECT_THAT(texts.GetString("FORCING_FULLSCREEN"), testing::StartsWith("Your screen resolution"));

    // A failed load still discards the old table and leaves the defaults. The marker for a missing
    // text now ends with its key, which it lacked before the first load.
    texts.LoadStringTable("missing.txt");
    EXPECT_EQ(texts.GetString("PLAY"), "$ NO STRING $PLAY");
    EXPECT_EQ(texts.GetString("WARNING"), "Warning!");
    EXPECT_TRUE(texts.HasString("NO_SOUND_CARD"));
}

}  // namespace
}  // namespace Orvane
