/*
 * Asks the desktop for its display, system details, clipboard and folders, and hands it messages
 * and addresses. SDL's offscreen driver stands in for a screen, and a fake program on disk records
 * what the opener receives. Environment variables steer the folder lookups, so their order within
 * a test matters.
 */
#include "engine/platform/desktop/Desktop.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/platform/desktop/SpecialFolders.h"
#include "engine/platform/desktop/SystemInfo.h"
#include "tests/support/FakeProgram.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Waiting.h"

namespace Platform {
namespace {

using testing::MatchesRegex;

class Desktop : public testing::Test {
protected:
    // SDL reads this variable when its video part starts, so it must be set before a test asks
    // about the display.
    Desktop() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    Testing::Sandbox m_sandbox;
};

TEST_F(Desktop, DescribesTheDisplayBeforeAnyWindowAndLeavesNothingOpen) {
    const Uint32 initialised = SDL_WasInit(SDL_INIT_VIDEO);
    EXPECT_GE(GetScreenSize().width, 1024);
    EXPECT_THAT(GetDisplayModes(), testing::Contains(DisplayMode{1024, 768, 32}));

    const SystemInfo system = GetSystemInfo();
    EXPECT_THAT(system.operatingSystem, testing::StartsWith("Linux "));
    EXPECT_THAT(system.processor, MatchesRegex(".*, .*, ~[0-9]+ Mhz"));
    EXPECT_THAT(system.video, MatchesRegex(".+, D3D Driver: .+, Version: [1-9][0-9]*(\\.[0-9]+){3}, "
                                           "MaxSimultaneousTextures: [1-9][0-9]*"));
    EXPECT_THAT(system.memory, MatchesRegex("physical [1-9][0-9.]+ mb \\(available [0-9.]+ mb\\), "
                                            "virtual [1-9][0-9.]+ mb \\(available [0-9.]+ mb\\)"));
    // The questions may start SDL's video part for themselves but must leave it as they found it.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), initialised);
}

TEST_F(Desktop, AMessageGoesToStandardErrorAndWaitsForNobody) {
    testing::internal::CaptureStderr();
    // The text holds a format mark and a code page byte. The first must come out unchanged and the
    // second as UTF-8.
    ShowMessageBox("100%s \xDF", "Warning", MessageKind::Plain);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Warning: 100%s Я\n"));
}

TEST_F(Desktop, ClipboardTextComesInTheCodePage) {
    // SDL's clipboard needs its video part running, which this object provides while it lives.
    const DisplayConnection display;
    SDL_SetClipboardText("print('Я')");
    EXPECT_EQ(GetClipboardText(), "print('\xDF')");
}

TEST_F(Desktop, AnAddressReachesTheOpenerAsOneArgument) {
    const Testing::FakeProgram opener(m_sandbox, "xdg-open");
    OpenAddress("");
    OpenAddress("http://example.test/?a=1&b=$(c); d");
    ASSERT_TRUE(Testing::WaitUntil([&] { return !opener.Arguments().empty(); }));
    // A shell would have split or run parts of this address. The single line also shows that the
    // empty address started nothing.
    EXPECT_EQ(opener.Arguments(), "http://example.test/?a=1&b=$(c); d\n");
}

TEST_F(Desktop, SpecialFoldersFollowTheXdgRules) {
    const std::filesystem::path& home = m_sandbox.Root();
    EXPECT_EQ(SpecialFolderPath(SpecialFolder::RoamingData), home / "share");
    // The XDG rules ignore a relative path, so the default under the home folder applies.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(SpecialFolderPath(SpecialFolder::RoamingData), home / ".local/share");

    EXPECT_EQ(SpecialFolderPath(SpecialFolder::Documents), home / "Documents");
    // The commented line must be skipped and $HOME filled in.
    m_sandbox.Write(home / "config/user-dirs.dirs",
                    "# XDG_DOCUMENTS_DIR=\"/no\"\nXDG_DOCUMENTS_DIR=\"$HOME/My Papers\"\n");
    EXPECT_EQ(SpecialFolderPath(SpecialFolder::Documents), home / "My Papers");

    // The data variable is still relative, so without a home nothing is left to build a path from.
    unsetenv("HOME");
    EXPECT_EQ(SpecialFolderPath(SpecialFolder::RoamingData), "");
}

}  // namespace
}  // namespace Platform
