/*
 * Runs the HTML log against a real file in a sandbox folder and compares the markup it leaves
 * behind. Setting a file name alone creates nothing; StartSession() opens the file, carries over
 * earlier runs and writes the new header, and rows then go in before the closing tags. Expected
 * files are built with the same LogMarkup functions that the log's markup comes from.
 * DestroySingletons() ends the log, which also writes out a pending count of repeated rows.
 */
#include "engine/core/log/Log.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/base/Singleton.h"
#include "engine/core/log/LogMarkup.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Sandbox.h"

namespace Orvane {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

const std::string kOpening(LogMarkup::kOpening);
const std::string kClosingTags(LogMarkup::kClosingTags);

std::tm MarchMorning() {
    std::tm time{};
    strptime("2011-03-07 09:05:03", "%F %T", &time);
    return time;
}

// Builds one finished run, a header and a single row. The number goes into the computer name, such
// as "pc3", so a test can find a given run in the text; "<os>" is there to show escaping.
std::string EarlierRun(int number) {
    return LogMarkup::Header(MarchMorning(), {"pc" + std::to_string(number), "<os>", "L", "P", "V", "M"}) +
           LogMarkup::Row(MarchMorning(), "row");
}

// Joins the runs first to last by recursion, ending with an empty string once first passes last.
std::string EarlierRuns(int first, int last) {
    return first > last ? "" : EarlierRun(first) + EarlierRuns(first + 1, last);
}

class HtmlLog : public testing::Test {
protected:
    HtmlLog() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Log::Instance().SetFileName("Log.html");
    }
    // Runs before m_sandbox is destroyed, so the log is closed while its folder still exists, and
    // the next test gets a new Log.
    ~HtmlLog() override { DestroySingletons(); }

    // Puts an earlier log in place, starts a session over it and returns the resulting file. The
    // file has to be written first, since StartSession() is what reads it.
    std::string StartAfter(const std::string& previous) const {
        m_sandbox.Write("Log.html", previous);
        Log::Instance().StartSession();
        return m_sandbox.Read("Log.html");
    }

    Testing::Sandbox m_sandbox;
};

TEST_F(HtmlLog, RowsGoInFrontOfTheClosingTagsAndShowAsWritten) {
    Log::Instance().Info("too early");
    EXPECT_FALSE(std::filesystem::exists("Log.html"));

    Log::Instance().StartSession();
    Log::Instance().Warning("first");
    // The message holds markup characters and a "%s": the former must come out escaped, the latter
    // untouched, so a message does not serve as a format.
    Log::Instance().Error("'<eof>' & 100%s");
    const std::string html = m_sandbox.Read("Log.html");
    EXPECT_THAT(html, StartsWith(kOpening));
    EXPECT_THAT(html, HasSubstr("\"blue\">Warning:</FONT>\n\t\t</STRONG></FONT>first\t</FONT></TD>\n</TR>\n<TR>\n"));
    EXPECT_THAT(html, EndsWith("\"red\">Error:</FONT>\n\t\t</STRONG></FONT>'&lt;eof&gt;' &amp; 100%s"
                               "\t</FONT></TD>\n</TR>\n" +
                               kClosingTags));
}

// A script error that comes every frame must not fill the disk.
TEST_F(HtmlLog, ARowThatRepeatsTheOneBeforeIsCountedUntilAnotherComesOrTheLogEnds) {
    // The rows whose message is the text.
    const auto rows = [&](const std::string& text) {
        const std::string html = m_sandbox.Read("Log.html");
        // Matches the whole message cell, from the tags before the text to those after it, so that
        // a longer message containing the text is not counted.
        const std::string row = "</STRONG></FONT>" + text + "\t</FONT></TD>";
        size_t count = 0;
        for (size_t at = html.find(row); at != html.npos; at = html.find(row, at + 1)) {
            ++count;
        }
        return count;
    };
    Log::Instance().StartSession();
    for (int frame = 0; frame < 1000; ++frame) {
        Log::Instance().Error("Lua error: attempt to index a nil value");
    }
    // The same text at another level is a different row. It ends the series, so the count of 999
    // is written before it, and the text shows up twice: once as Error, once as Info.
    Log::Instance().Info("Lua error: attempt to index a nil value");
    Log::Instance().Info("done");
    Log::Instance().Info("done");

    std::string html = m_sandbox.Read("Log.html");
    EXPECT_EQ(rows("Lua error: attempt to index a nil value"), 2U);
    EXPECT_THAT(html, HasSubstr("red\">Error:</FONT>\n\t\t</STRONG></FONT>Lua error: attempt to index a nil value"
                                "\t</FONT></TD>\n</TR>\n<TR>"));
    EXPECT_EQ(rows("The row above came 999 more times, the last at this time."), 1U);
    EXPECT_LT(html.find("999 more times"), html.find("black\">Info:</FONT>\n\t\t</STRONG></FONT>Lua error"));
    EXPECT_EQ(rows("done"), 1U);
    // The second "done" has been counted but not yet written, because no other row has followed
    // it.
    EXPECT_EQ(rows("The row above came 1 more time, the last at this time."), 0U);
    EXPECT_THAT(html, EndsWith(kClosingTags));

    // Ending the log is the other event that writes the count, here in the singular form.
    DestroySingletons();
    html = m_sandbox.Read("Log.html");
    EXPECT_EQ(rows("The row above came 1 more time, the last at this time."), 1U);
    EXPECT_THAT(
        html, EndsWith("The row above came 1 more time, the last at this time.\t</FONT></TD>\n</TR>\n" + kClosingTags));
}

TEST_F(HtmlLog, TimesArePaddedAndSystemTextsEscaped) {
    for (const char* text :
         {">07.03.2011, 09:05<", "\n09:05:03:  \t", ">OS: &lt;os&gt;<", "</TD>\n</TR>\n\t\t\t<TR>"}) {
        EXPECT_THAT(EarlierRun(1), HasSubstr(text));
    }
}

TEST_F(HtmlLog, ANewSessionKeepsTheLastFiveRuns) {
    const std::string newHeader = "\t\t\t\t\t<TR>\n";
    // Five tabs before the row tag mark the start of the new run's header. With four earlier runs
    // nothing is cut.
    EXPECT_THAT(StartAfter(kOpening + EarlierRuns(1, 4) + kClosingTags),
                StartsWith(kOpening + EarlierRuns(1, 4) + newHeader));

    const std::string lastFive = EarlierRuns(3, 7);
    // Of seven runs, 3 to 7 remain. The cut falls on the start of the table row that names the
    // computer, so the oldest kept run loses whatever its header has before that row. The inner
    // find locates "pc3", and rfind steps back from there to the row's opening tag.
    const std::string fromComputerRow = lastFive.substr(lastFive.rfind("\t\t\t<TR>\n", lastFive.find("pc3")));
    EXPECT_THAT(StartAfter(kOpening + EarlierRuns(1, 7) + kClosingTags),
                StartsWith(kOpening + fromComputerRow + newHeader));

    // Neither text has a complete header: one has none, the other names the field but breaks off.
    // Nothing of them is carried over.
    for (const std::string& foreign : {kOpening + "no header\n", std::string("Computername: short\n")}) {
        EXPECT_THAT(StartAfter(foreign), StartsWith(kOpening + newHeader));
    }
}

// An earlier log that cannot be read is set aside, as any file is that the program cannot read, or else left alone.
TEST_F(HtmlLog, AnEarlierLogThatCannotBeReadIsSetAsideOrLeftAlone) {
    namespace fs = std::filesystem;
    // One byte over 16 MiB, 16777216 bytes, the size at which an earlier log is still read.
    constexpr size_t kLargerThanAnyKeptLog = (size_t{16} << 20) + 1;
    const std::string large = kOpening + EarlierRun(1) + std::string(kLargerThanAnyKeptLog, 'x');
    const std::string html = StartAfter(large);
    EXPECT_THAT(html, StartsWith(kOpening + "\t\t\t\t\t<TR>\n"));
    EXPECT_THAT(html, HasSubstr("The log of earlier runs " + fs::absolute("Log.html").string() +
                                " is larger than 16777216 bytes, and is set aside as " +
                                fs::absolute("Log.html.corrupt").string() + "."));
    // The new file stays under 64 KiB, so the large log was moved away and not copied in as well.
    EXPECT_LT(html.size(), 64U << 10);
    EXPECT_TRUE(m_sandbox.Read("Log.html.corrupt") == large);

    // Every name that it could be set aside as is taken.
    for (int taken = 2; taken <= 9; ++taken) {
        // With ".corrupt" used above, this fills ".corrupt2" to ".corrupt9". The session then has
        // nowhere to move the large log, and it must drop its own rows instead of overwriting the
        // file.
        m_sandbox.Write("Log.html.corrupt" + std::to_string(taken), "earlier");
    }
    m_sandbox.Write("Log.html", large);
    Log::Instance().StartSession();
    Log::Instance().Info("dropped");
    EXPECT_TRUE(m_sandbox.Read("Log.html") == large);
}

TEST_F(HtmlLog, ASessionReplacesALinkAndTakesTheRowsThatWaitedForAName) {
    namespace fs = std::filesystem;
    Log::Instance().SetFileName("");
    // This row comes while no file name is set. It is held back and has to appear after the new
    // run's header but ahead of later rows.
    Log::Instance().Warning("before the name");
    m_sandbox.Write("mine", "mine");
    // The log's name is a link to another file. Starting a session must put a regular file in its
    // place and leave the link's target unchanged.
    fs::create_symlink(m_sandbox.ProgramFolder() / "mine", m_sandbox.ProgramFolder() / "Log.html");

    Log::Instance().SetFileName("Log.html");
    Log::Instance().StartSession();
    Log::Instance().Info("after");

    EXPECT_EQ(m_sandbox.Read("mine"), "mine");
    EXPECT_FALSE(fs::is_symlink(m_sandbox.ProgramFolder() / "Log.html"));
    const std::string html = m_sandbox.Read("Log.html");
    EXPECT_LT(html.find(LogMarkup::kRunMark), html.find("before the name"));
    EXPECT_LT(html.find("before the name"), html.find("after"));
    EXPECT_THAT(html, EndsWith(kClosingTags));
}

TEST_F(HtmlLog, ARowThatFindsTheDiskFullIsLeftOutWhole) {
    Log::Instance().StartSession();
    const std::string started = m_sandbox.Read("Log.html");
    {
        // Leaves only as much room beyond the present file as the closing tags take, less than the
        // row needs. A partly written row would break the markup and lose the closing tags, so the
        // file must read exactly as before. The block ends the shortage before the next row is
        // logged.
        const Testing::FullDisk full(started.size() + kClosingTags.size());
        Log::Instance().Info("a row longer than the room that is left on the disk");
    }
    EXPECT_EQ(m_sandbox.Read("Log.html"), started);
    Log::Instance().Info("after");
    EXPECT_THAT(m_sandbox.Read("Log.html"), AllOf(HasSubstr("after"), EndsWith(kClosingTags)));
}

TEST_F(HtmlLog, ALinkPutInItsPlaceLaterGetsNoRowsAndIsToldOnce) {
    namespace fs = std::filesystem;
    Log::Instance().StartSession();
    m_sandbox.Write("mine", "mine");
    fs::remove(m_sandbox.ProgramFolder() / "Log.html");
    fs::create_symlink(m_sandbox.ProgramFolder() / "mine", m_sandbox.ProgramFolder() / "Log.html");

    // The file is swapped for a link after the session began, so the check at the start cannot
    // notice it; the log has to check again when it writes. Two rows produce one line on stderr,
    // as the later one is dropped silently.
    testing::internal::CaptureStderr();
    Log::Instance().Info("one");
    Log::Instance().Error("two");
    const std::string told = testing::internal::GetCapturedStderr();

    EXPECT_EQ(m_sandbox.Read("mine"), "mine");
    EXPECT_EQ(std::ranges::count(told, '\n'), 1) << told;
    EXPECT_THAT(told, HasSubstr("Log.html is no longer the file that this run started"));
}

}  // namespace
}  // namespace Orvane
