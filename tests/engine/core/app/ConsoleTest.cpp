/*
 * Drives the in-game console the way a player would, through key presses, typed characters and the
 * clipboard, and checks what comes out: lines handed to the Lua hook, console output, the history
 * file and drawn pixels. Open() starts the engine, installs the Lua hooks and opens the console,
 * so files that a test wants found at start are written before it. The history file is compared
 * after Quit(), once the run has saved it. Notes taken with TakeNotes() are the record of which
 * lines reached the scripts.
 */
#include "engine/core/app/Console.h"

#include <SDL.h>

#include "engine/core/script/LuaVM.h"
#include "tests/support/LogFile.h"
#include "tests/support/TestEngine.h"

namespace Orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ConsoleTest : Testing::TestEngine {
    void Open() {
        Start();
        // The command hook notes each line it gets and answers only "help", and that only when its
        // first argument is the global Console. An output of "no help" therefore proves both the
        // line and the object that was passed.
        Lua(R"(
            function RegisterConsoleCommands()
                for _, name in ipairs{"load", "loadlevel", "load", "quit"} do Console:RegisterCommand(name) end
            end
            function ProcessConsoleCommand(console, line)
                note(line)
                return console == Console and line == "help" and "no help" or nil
            end
        )");
        ConsoleOpen();
    }

    void Enter(const std::string& line) {
        Type(line);
        Tap(HGEK_ENTER, '\r');
    }

    // Gives the input line as it stands after one key, which is how the tests watch history and
    // completion without submitting anything.
    std::string After(int key) {
        Tap(key);
        return CConsole::Instance().GetInputLine();
    }

    std::filesystem::path HistoryFile() const { return UserFolder() / "ConsoleHistory.txt"; }
};

TEST_F(ConsoleTest, TakesTypingAndPaste) {
    Open();
    // Neither '~' nor the grave key's '`' enters the line, so Backspace takes the 'x': " hex"
    // becomes " he", the paste makes it " help ", and the submitted line is trimmed to "help". The
    // blank line entered afterwards is not run, which is why there is one note.
    Type(" hex~");
    Tap(HGEK_BACKSPACE, '\b');
    Tap(HGEK_GRAVE, '`');
    SDL_SetClipboardText("lp ");
    PressKey('V', 'v', HGEINP_CTRL);
    Enter("");
    Enter("  ");

    EXPECT_THAT(TakeNotes(), ElementsAre("help"));
    EXPECT_THAT(CConsole::Instance().GetOutput(), ElementsAre("no help"));
}

TEST_F(ConsoleTest, TheHistoryIsWalkedAndKept) {
    // The first line of the file is the cursor, the rest are entries. A cursor of 99 lies past the
    // single entry and has to be brought into range, and the CRLF ends must not become part of
    // "old". Up stops at the oldest entry; Down past the newest gives an empty line.
    Write(HistoryFile(), "99\r\nold\r\n");
    Open();
    EXPECT_EQ(After(HGEK_UP), "old");
    EXPECT_EQ(After(HGEK_UP), "old");
    EXPECT_EQ(After(HGEK_DOWN), "");
    for (const char* line : {"a", "a", "b", "a"}) {
        Enter(line);
    }
    EXPECT_EQ(After(HGEK_UP), "a");

    Quit();

    // The second of two equal neighbours is not stored, but a repeat after another line is: a, a,
    // b, a leaves old, a, b, a. The last Up moved the cursor from 4, past the end, to 3, the index
    // of the final "a".
    EXPECT_EQ(Read(HistoryFile()), "3\nold\na\nb\na\n");
}

TEST_F(ConsoleTest, AnAbsurdlyLongHistoryIsSetAsideAndAFreshOneWritten) {
    constexpr size_t kLongerThanAnyHistory = 128 << 10;
    // The text alone fills the limit of 131072 bytes, and the cursor line and line ends bring the
    // file to 131075. The old file must survive byte for byte under its new name, while the
    // session begins with no entries.
    const std::string history = "1\n" + std::string(kLongerThanAnyHistory, 'a') + "\n";
    Write(HistoryFile(), history);
    Open();
    EXPECT_EQ(After(HGEK_UP), "");
    EXPECT_THAT(Testing::ReadLogRows(UserFolder() / "Log.html", "Warning"),
                testing::Contains(testing::HasSubstr("ConsoleHistory.txt is larger than 131072 bytes, and is set "
                                                     "aside as " +
                                                     HistoryFile().string() + ".corrupt.")));
    Enter("new");
    Quit();
    EXPECT_EQ(Read(HistoryFile().string() + ".corrupt"), history);
    // A cursor of 1 with one entry means one past the newest, the place where a new line is typed.
    EXPECT_EQ(Read(HistoryFile()), "1\nnew\n");
}

TEST_F(ConsoleTest, TheHistoryKeepsItsNewestEntriesWithinWhatTheNextStartReads) {
    constexpr size_t kLimit = 128 << 10;
    std::string history;
    int entries = 0;
    // Fills the file to within 100 bytes of the limit, so that the 201 bytes of the next entry
    // cannot fit unless older entries are dropped.
    while (history.size() < kLimit - 100) {
        history += "entry " + std::to_string(entries++) + '\n';
    }
    Write(HistoryFile(), std::to_string(entries) + '\n' + history);
    Open();
    Enter(std::string(200, 'b'));
    Tap(HGEK_UP);
    Quit();

    const std::string kept = Read(HistoryFile());
    EXPECT_LE(kept.size(), kLimit);
    EXPECT_TRUE(kept.ends_with("entry " + std::to_string(entries - 1) + '\n' + std::string(200, 'b') + '\n'));
    // The cursor stays on the entry that it was on.
    const auto lines = Platform::SplitLines(kept);
    EXPECT_EQ(lines[std::stoul(std::string(lines.front())) + 1], std::string(200, 'b'));
}

TEST_F(ConsoleTest, APastedTextOfSeveralLinesRunsAsPastedAndIsOneEntry) {
    Open();
    // Compiles the line as Lua, which makes the line break matter: joined into one line, "y = 2"
    // would fall into the comment after "-- one" and y would stay nil.
    Lua("function ProcessConsoleCommand(_, line) note(line) assert(loadstring(line))() end");
    SDL_SetClipboardText("x = 1 -- one\r\ny = 2\n");
    PressKey('V', 'v', HGEINP_CTRL);
    Tap(HGEK_ENTER, '\r');
    Enter("z = 3");
    EXPECT_THAT(TakeNotes(), ElementsAre("x = 1 -- one\r\ny = 2", "z = 3"));
    EXPECT_EQ(Eval("x, y, z"), "1 2 3");
    // Clears y so that only a second run of the pasted text can set it. Two Ups pass "z = 3" and
    // reach the paste, whose recalled form must still hold its line break.
    Lua("y = nil");
    Tap(HGEK_UP);
    Tap(HGEK_UP);
    Tap(HGEK_ENTER, '\r');
    EXPECT_EQ(Eval("y"), "2");

    Quit();

    // In the file an entry takes one line, so the break is saved as a space. Within the session
    // the entry keeps the break, as the rerun above shows.
    EXPECT_EQ(Read(HistoryFile()), "3\nx = 1 -- one y = 2\nz = 3\nx = 1 -- one y = 2\n");
}

TEST_F(ConsoleTest, TabStepsThroughTheCommandsAndThenAsksTheScripts) {
    Open();
    Type("lo");
    for (const char* expected : {"load ", "loadlevel ", "load "}) {
        EXPECT_EQ(After(HGEK_TAB), expected);
    }

    // A typed character ends the stepping. No registered command fits "load w", so Tab leaves the
    // line alone until the scripts define GetAutocompletion, whose result then replaces the whole
    // line.
    Type("w");
    EXPECT_EQ(After(HGEK_TAB), "load w");
    Lua("function GetAutocompletion(console, typed, line) return line .. 'orkshop' end");
    EXPECT_EQ(After(HGEK_TAB), "load workshop");
}

TEST_F(ConsoleTest, RunsACommandFile) {
    // Covers what a command file may hold: a remark after ';', an empty line, CRLF ends and a last
    // line with no end. Unlike typed input, lines keep their outer spaces.
    Write("commands.txt", "; a remark\r\n\r\n first \r\nsecond");
    Open();

    EXPECT_EQ(Eval("Console:RunFile('commands.txt'), Console:RunFile('missing.txt')"), "true false");
    EXPECT_THAT(TakeNotes(), ElementsAre(" first ", "second"));
    EXPECT_EQ(CConsole::Instance().GetOutput().front(), "Error: No such file or directory\n");
}

TEST_F(ConsoleTest, BlocksAScriptUntilItIsAnswered) {
    Write("waits.lua", "\nConsole:BlockExecution()\nnote('went on')");
    Open();
    // Holds three answers, each closed by '\r': "Y", "yes" and "y". Only the last lets the script
    // go on, so the whole string must be used up.
    std::string keys = "Y\ryes\ry\r";
    // Feeds one character per engine pass while RunFile below is still blocked. Every press uses
    // the code of the Y key, so it is the character that decides, even for Enter. The check for
    // empty keys comes before front(), which must not be called on an empty string.
    onPass = [&] {
        EXPECT_THAT(TakeNotes(), IsEmpty());
        ASSERT_FALSE(keys.empty());
        PressKey('Y', keys.front());
        keys.erase(0, 1);
    };

    LuaVM::Instance().RunFile("waits.lua");

    EXPECT_EQ(keys, "");
    EXPECT_THAT(TakeNotes(), ElementsAre("went on"));
    EXPECT_EQ(CConsole::Instance().GetOutput().front(), "Script execution blocked at @waits.lua line: 2. Continue?");
    // The callback expects more keys to feed, so it has to go before Enter lets the engine pass
    // again.
    onPass = nullptr;
    Enter("again");
    EXPECT_THAT(TakeNotes(), ElementsAre("again"));
}

TEST_F(ConsoleTest, ShowsItsLastLinesOverTheScene) {
    Open();
    Lua("for i = 1, 30 do Console:Log('line ' .. i) end");
    Step();

    // Of 30 logged lines the newest 25 are kept. The two pixels fix the lower edge of the
    // console's backdrop: row 131 is tinted and row 132 shows the black scene.
    EXPECT_EQ(CConsole::Instance().GetOutput().size(), 25U);
    EXPECT_EQ(Pixel(1000, 131), 0xFF00000AU);
    EXPECT_EQ(Pixel(1000, 132), Platform::kBlack);
}

TEST_F(ConsoleTest, ATextOfSeveralLinesStaysAboveTheInputLine) {
    constexpr int kInputTop = 100;
    Open();
    // Counts the rows of a 20-row band that hold at least one clearly green pixel, green above
    // 0x60 with red below 0x40, which is the look of logged text. The break keeps a row from being
    // counted twice.
    const auto greenRowsFrom = [&](int top) {
        int rows = 0;
        for (int y = top; y < top + 20; ++y) {
            for (int x = 10; x < 200; ++x) {
                const Platform::Color pixel = Pixel(x, y);
                if (((pixel >> 8) & 0xFF) > 0x60 && ((pixel >> 16) & 0xFF) < 0x40) {
                    ++rows;
                    break;
                }
            }
        }
        return rows;
    };

    Lua("Console:Log('HHHH\\nHHHH\\nHHHH')");
    Step();

    EXPECT_GT(greenRowsFrom(kInputTop - 20), 0);
    EXPECT_EQ(greenRowsFrom(kInputTop), 0);
}

TEST_F(ConsoleTest, DrawsATabAsSpaces) {
    constexpr int kInputTop = 100;
    Open();
    // Logs a text, draws a frame and returns the 20 rows just above the input line. The newest
    // line lands there both times, so two calls can be compared pixel by pixel. The doubled
    // backslash leaves the escape for Lua to turn into a tab.
    const auto newestLine = [&](const std::string& text) {
        Lua("Console:Log('" + text + "')");
        Step();
        std::vector<Platform::Color> pixels;
        for (int y = kInputTop - 20; y < kInputTop; ++y) {
            for (int x = 10; x < 200; ++x) {
                pixels.push_back(Pixel(x, y));
            }
        }
        return pixels;
    };
    EXPECT_TRUE(newestLine("1\\t2") == newestLine("1    2")) << "drawn as four spaces";
}

}  // namespace
}  // namespace Orvane
