/*
 * Starts the real program as a child process and judges it from outside, by its output, its exit
 * code and the files that it leaves in the per-user folder. A test hands a Lua script to `Launch`,
 * waits with `Says` for a line that the script prints, acts on the window or the files, and then
 * collects the exit code with `Wait`. Tests that need a window or a message box make `desktop`
 * before the launch, and the others use the offscreen video driver. Files outlive a run, so a
 * later launch in the same test finds what the earlier one left, unless the test removes it.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <csignal>
#include <functional>
#include <optional>
#include <thread>

#include "tests/support/LogFile.h"
#include "tests/support/TestGame.h"
#include "tests/support/VirtualDesktop.h"
#include "tests/support/Waiting.h"

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// The tests find the game's window by this text, so it has to agree with the title that the
// program gives it.
constexpr const char* kTitle = "Lanternfold 2";

/// Makes a player, and says so once a frame has been drawn.
constexpr const char* kPlaying = R"lua(
    function StartApplication()
        GM:AddPlayer("Ann")
        GM:SetCurrPlayer("Ann", true)
        GM:GetCurrPlayer().m_gameState:SetState("Room", "Attic")
        GM:SetCurrentScreen(CreateScreen())
        GTimerDoString("print('playing')", 0.001)
    end
)lua";

/// A copy of the real program, beside a small data folder.
class ProgramTest : public testing::Test, public Testing::Sandbox {
protected:
    // The settings written here lie beside the program, while `ExpectCleanEnd` reads the `app.ini`
    // of the per-user folder, which the run itself writes. That is why a run that ends in full
    // screen shows `Windowed=0` there in spite of the 1 here.
    ProgramTest() {
        std::filesystem::copy_file(PROGRAM_FILE, ProgramFolder() / "lanternfold");
        Write("app.ini", "[SYSTEM]\nWindowed=1\n");
        Testing::WriteMinimalData(*this);
    }

    // `emplace` destroys the earlier process object before it makes the new one, so a test that
    // launches more than once collects the exit code of each run first.
    void Launch(const std::string& script, const std::string& videoDriver = "x11") {
        program.emplace(Command(script, videoDriver), Root() / "output.txt");
    }

    /// The command that starts the program, which runs the script at its start.
    std::vector<std::string> Command(const std::string& script, const std::string& videoDriver) {
        // Output goes to a file, which the C library would otherwise buffer in blocks, and `Says`
        // could not see a line until much later. The script comes after the idle callbacks, so a
        // function that it defines replaces the idle one of the same name.
        Write("data/Scripts/GameInit.lua", "io.stdout:setvbuf('line')\n" + Testing::kIdleCallbacks + script);
        // The working directory is `/`, so the program has to find its data from its own place.
        // `env` stands first and takes the settings up to the program's path; `OtherCommand`
        // relies on this when it inserts one more at index 1.
        return {"env", "--chdir=/", "SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=" + videoDriver,
                ProgramFolder() / "lanternfold"};
    }

    testing::AssertionResult Says(const std::string& text) { return Says(*program, text); }

    // Looks through the whole output so far, so a text printed before the call counts too. On
    // failure the result carries the output, which is often the only hint at why a start went
    // wrong.
    static testing::AssertionResult Says(Testing::Process& process, const std::string& text) {
        const auto said = [&] { return process.Output().find(text) != std::string::npos; };
        // The end of the process also ends the wait, so a failed start is reported at once. The
        // text is then looked for once more, because it may have been written just before the
        // process ended.
        Testing::WaitUntil([&] { return said() || !process.IsRunning(); });
        return testing::AssertionResult(said()) << process.Output();
    }

    // Leaves the game in full screen on a desktop of 1280 x 1024, with Ann as the current player.
    // A failed `ASSERT` returns from this method alone, so callers wrap the call in
    // `ASSERT_NO_FATAL_FAILURE` to stop the test as well.
    void Play() {
        desktop.emplace(*this, 1280, 1024);
        Launch(std::string(kPlaying) + "function FullScreenChange() print('switched') end");
        ASSERT_TRUE(Says("playing"));
        // Both `--sync` flags make xdotool wait, first for a visible window and then for its
        // activation. Without them a key sent next could go to no window at all.
        desktop->Xdotool({"search", "--sync", "--onlyvisible", "--name", kTitle, "windowactivate", "--sync"});
    }

    // The width tells the two modes apart: 1280 is the whole desktop and `GameApp::kScreenWidth`
    // the window. Waiting for it keeps the next key press from arriving in the middle of a switch.
    void SwitchTo(int windowWidth) {
        desktop->Xdotool({"key", "alt+Return"});
        ASSERT_TRUE(Testing::WaitUntil([&] { return desktop->WindowSize(kTitle).width == windowWidth; }));
    }

    /// Where the window stands once it has stopped moving.
    Platform::Pixel SettledPlace() {
        using namespace std::chrono_literals;
        // Empty at first, and an empty optional equals no place, so at least two readings 300 ms
        // apart are needed. With readings of (0, 0), (120, 80) and (120, 80), the third one ends
        // the wait.
        std::optional<Platform::Pixel> last;
        Testing::WaitUntil([&] {
            std::this_thread::sleep_for(300ms);
            const Platform::Pixel place = desktop->WindowPlace(kTitle);
            return std::exchange(last, place) == place;
        });
        // Filled by the first reading. If the window kept moving until the wait ran out, this is
        // the latest place.
        return *last;
    }

    // Waits before it reads, as the files are complete only once the process has ended. `windowed`
    // is the digit expected in the saved settings. `kPlaying` puts Ann in the attic without
    // saving, so finding "Attic" in her file shows that the end of the program saved it.
    void ExpectCleanEnd(const std::string& windowed) {
        EXPECT_EQ(program->Wait(), 0) << program->Output();
        EXPECT_THAT(Read(UserFolder() / "app.ini"), HasSubstr("Windowed=" + windowed));
        EXPECT_THAT(Read(UserFolder() / "data/users.xml"), HasSubstr("CurrentPlayer=\"Ann\""));
        EXPECT_THAT(Read(UserFolder() / "data/Ann_state.xml"), HasSubstr("Attic"));
        EXPECT_THAT(Read(UserFolder() / "app.log"), HasSubstr("EntityManager is destroyed (0)."));
        EXPECT_THAT(Read(UserFolder() / "Log.html"), HasSubstr("version: build 14Apr2011"));
        EXPECT_THAT(Testing::ReadLogRows(UserFolder() / "Log.html", "Error"), IsEmpty());
    }

    // Members are destroyed in reverse order, so the program's object goes before the desktop on
    // which the program draws. Keep `desktop` declared first.
    std::optional<Testing::VirtualDesktop> desktop;
    std::optional<Testing::Process> program;
};

TEST_F(ProgramTest, StartsInOrderAndEndsByScript) {
    // Each step notes what exists by then; the second start finds the player of the first.
    constexpr const char* kSteps = R"lua(
        print("init", SCR_W, SCR_H, GM == GetGameManager(), GM:GetProfilesCount(), APP)
        function RegisterConsoleCommands() print("console", GM:GetProfilesCount(), APP == GetGameApp(), MouseHolder) end
        function PreloadSounds() print("sounds", MouseHolder ~= nil) end
    )lua";
    desktop.emplace(*this, 1280, 1024);
    for (const char* players : {"0", "1"}) {
        // The exit is passed as text, so `APP` is looked up when the timer fires. While the script
        // is being loaded it is still nil, as the "init" row shows.
        Launch(kSteps + std::string(kPlaying) + "GTimerDoString('APP:Exit()', 0.001)");
        ExpectCleanEnd("0");
        // The rows fix the order of the start. The "init" row has 0 profiles in both runs, and the
        // "console" row has 0 and then 1, so the players are loaded between the two, and `APP` is
        // set there too. `MouseHolder` appears only between "console" and "sounds".
        EXPECT_THAT(program->Output(), HasSubstr("init\t1024\t768\ttrue\t0\tnil\nconsole\t" + std::string(players) +
                                                 "\ttrue\tnil\nsounds\ttrue\n"));
    }
}

TEST_F(ProgramTest, EndsByAltF4) {
    ASSERT_NO_FATAL_FAILURE(Play());
    desktop->Xdotool({"key", "alt+F4"});
    ExpectCleanEnd("0");
}

TEST_F(ProgramTest, EndsByTheCloseButtonAndRemembersTheWindow) {
    ASSERT_NO_FATAL_FAILURE(Play());
    desktop->Xdotool({"key", "alt+Return"});
    // The callback and the window are waited for separately, because the script may hear of the
    // switch before the window has its new width.
    ASSERT_TRUE(Says("switched"));
    ASSERT_TRUE(Testing::WaitUntil([&] { return desktop->WindowSize(kTitle).width == GameApp::kScreenWidth; }));

    // The button stands at the right end of the frame's title bar, which may still be on its way.
    Testing::WaitUntil([&] {
        // `%1` is the first window that the search found, and the place counts from the window's
        // corner. In a window 1024 wide, x = 1014 is ten pixels from the right edge, and y = -10
        // lies above the contents, in the title bar.
        desktop->Xdotool(
            {"search", "--onlyvisible", "--name", kTitle, "mousemove", "--window", "%1", "1014", "-10", "click", "1"});
        // The click is repeated until the process is gone, since one that comes before the title
        // bar is in place closes nothing.
        return !program->IsRunning();
    });
    ExpectCleanEnd("1");
    // The mode is kept twice, in the settings and in the player's own state, and both have to tell
    // of the window.
    EXPECT_THAT(Read(UserFolder() / "data/Ann_state.xml"), HasSubstr("<Fullscreen>0<"));
}

TEST_F(ProgramTest, AWindowComesBackToItsPlace) {
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_NO_FATAL_FAILURE(SwitchTo(GameApp::kScreenWidth));
    // The place is taken only after the window has come to rest, because every later round is
    // compared with it.
    const Platform::Pixel place = SettledPlace();
    for (int round = 0; round < 3; ++round) {
        ASSERT_NO_FATAL_FAILURE(SwitchTo(1280));
        ASSERT_NO_FATAL_FAILURE(SwitchTo(GameApp::kScreenWidth));
        // Comparing with the first place, not with that of the round before, lets a small shift
        // add up. A drift of 2 pixels a round would be 6 by the third.
        EXPECT_EQ(SettledPlace(), place) << "round " << round;
    }
    desktop->Xdotool({"key", "alt+F4"});
    ExpectCleanEnd("1");
}

TEST_F(ProgramTest, AFailedStartRunsNoScript) {
    desktop.emplace(*this, 1280, 1024);
    // The child inherits this variable, which makes Mesa report OpenGL 2.1, too old for the game
    // to start. It is unset right after the launch, so that programs started later by this test
    // process do not get it.
    setenv("MESA_GL_VERSION_OVERRIDE", "2.1", 1);
    Launch("print('script ran')");
    unsetenv("MESA_GL_VERSION_OVERRIDE");

    EXPECT_EQ(program->Wait(), 1);
    // A sanitizer's report can end a program with 1 too, so the exit code alone would not tell an
    // orderly refusal from a memory error.
    EXPECT_THAT(program->Output(), Not(testing::AnyOf(HasSubstr("script ran"), HasSubstr("Sanitizer"))));
    EXPECT_THAT(Read(UserFolder() / "Log.html"), HasSubstr("Error HGE creating."));
}

TEST_F(ProgramTest, RefusesAnUnfitDesktop) {
    // The first desktop is wide and high enough but taller than it is wide; the second is a
    // landscape too small for the game's mode. Each has to be refused with its own message.
    const std::tuple<int, int, std::string> cases[] = {{1024, 1280, "Portrait mode"}, {800, 600, "1024 x 768"}};
    for (const auto& [width, height, message] : cases) {
        desktop.emplace(*this, width, height);
        Launch("");
        ASSERT_TRUE(Says(message));
        // Return closes the message box. It is sent again until the process ends, as a key that
        // comes before the box has the focus is lost.
        Testing::WaitUntil([&] {
            desktop->Xdotool({"key", "Return"});
            return !program->IsRunning();
        });
        EXPECT_EQ(program->Wait(), 1);
        EXPECT_THAT(program->Output(), Not(HasSubstr("Sanitizer")));
    }
}

TEST_F(ProgramTest, BeingKilledWhileSavingLosesNothing) {
    // Saves without end, and notes each save that is complete in a file of its own.
    constexpr const char* kSaving = R"lua(
        function StartApplication()
            local names, marks = {"Ann", "Bob", "Cy"}, io.open("marks.txt", "a+")
            local complete = #marks:read("*a")
            assert(GM.last_players_load_result_ == "", GM.last_players_load_result_)
            for _, name in ipairs(names) do
                if complete == 0 then
                    GM:AddPlayer(name)
                else
                    local saved = tonumber(GM:GetPlayer(name).m_gameState:GetState("Save"):Get(0))
                    assert(saved == complete or saved == complete + 1, "progress was lost")
                end
            end
            for save = complete + 1, math.huge do
                for _, name in ipairs(names) do GM:GetPlayer(name).m_gameState:SetState("Save", tostring(save)) end
                assert(GM:SavePlayers())
                marks:write(".")
                marks:flush()
                if save == complete + 3 then print("saving") end
            end
        end
        GTimerDoString("APP:Exit()", 0)
    )lua";
    // Each complete save adds one dot to `marks.txt`, so its length tells the next run what must
    // be there. A kill may fall between a save and its dot: with 5 dots, a player's file may hold
    // 5 or 6, and the players may differ. Anything else means lost progress.
    constexpr int kKills = 8;
    for (int kill = 0; kill < kKills; ++kill) {
        Launch(kSaving, "offscreen");
        // "saving" comes after three more complete saves, so each round moves on before its kill.
        // The saving loop has no end, so the script's exit timer gets its turn only when an
        // `assert` has stopped the loop; then the process ends and this line fails with the logged
        // errors.
        ASSERT_TRUE(Says("saving")) << testing::PrintToString(Testing::ReadLogRows(UserFolder() / "Log.html", "Error"));
        // SIGKILL cannot be caught, so the program gets no chance to finish a write or tidy up.
        program->Signal(SIGKILL);
        // For a process that a signal ended, `Wait` gives the signal's number with a minus sign.
        // An exit by the script's timer would therefore fail here.
        ASSERT_EQ(program->Wait(), -SIGKILL);
    }
}

TEST_F(ProgramTest, WritesNothingThroughLinksPlantedInTheUserFolder) {
    namespace fs = std::filesystem;
    // These are names under which a run writes: the logs, and the `.new` drafts that come before
    // the finished files.
    const fs::path planted[] = {
        "writetest.dat",         "app.log", "Log.html", "data/users.xml.new", "data/Ann_state.xml.new",
        "ConsoleHistory.txt.new"};
    // The victims lie side by side in one folder under their file names alone, so the names in the
    // list have to differ in more than their folder.
    const auto victim = [&](const fs::path& name) { return Root() / "victims" / name.filename(); };
    for (const fs::path& name : planted) {
        Write(victim(name), "mine");
        fs::create_directories((UserFolder() / name).parent_path());
        fs::create_symlink(victim(name), UserFolder() / name);
    }
    Launch(std::string(kPlaying) + "GTimerDoString('APP:Exit()', 0.001)", "offscreen");
    EXPECT_EQ(program->Wait(), 0) << program->Output();

    for (const fs::path& name : planted) {
        EXPECT_EQ(Read(victim(name)), "mine") << name;
        // `symlink_status` looks at the link itself and does not follow it, so a planted link that
        // was left in place would be found here.
        if (name.extension() == ".new") {
            EXPECT_FALSE(fs::exists(fs::symlink_status(UserFolder() / name))) << name << " is a draft left over";
        }
    }
    // Each of these has to be a file of its own. `is_regular_file` on the path alone would follow
    // a link and accept its target.
    for (const char* name : {"app.log", "Log.html", "data/users.xml", "data/Ann_state.xml", "ConsoleHistory.txt"}) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(UserFolder() / name))) << name;
    }
    EXPECT_THAT(Read(UserFolder() / "data/Ann_state.xml"), HasSubstr("Attic"));
    EXPECT_THAT(Read(UserFolder() / "app.log"), HasSubstr("EntityManager is destroyed (0)."));
    EXPECT_THAT(Read(UserFolder() / "Log.html"), HasSubstr("version: build 14Apr2011"));
}

TEST_F(ProgramTest, APlayersFolderThatIsALinkIsFollowedOnlyInAFolderOfThePlayersOwn) {
    namespace fs = std::filesystem;
    using enum fs::perms;
    const fs::path elsewhere = Root() / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_directories(UserFolder());
    fs::create_directory_symlink(elsewhere, UserFolder() / "data");
    // The modes are 0755 and then 0777. The order matters: the first round needs the link still in
    // place to be followed, and the second replaces it with a real folder.
    for (const fs::perms others : {none, group_write | others_write}) {
        // `permissions` sets the mode exactly, whatever umask the folder was made under.
        fs::permissions(UserFolder(), owner_all | group_read | group_exec | others_read | others_exec | others);
        Launch(std::string(kPlaying) + "GTimerDoString('APP:Exit()', 0.001)", "offscreen");
        EXPECT_EQ(program->Wait(), 0) << program->Output();
        EXPECT_THAT(Read(UserFolder() / "data/Ann_state.xml"), HasSubstr("Attic"));
    }
    // The player's own link leads to the player's files; the one in a folder that others can write is replaced.
    EXPECT_THAT(Read(elsewhere / "Ann_state.xml"), HasSubstr("Attic"));
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(UserFolder() / "data")));
    EXPECT_THAT(Read(UserFolder() / "Log.html"), HasSubstr("A link stood in the place of the folder"));
}

/// A start that makes Ann, puts her in the attic, saves, says "playing" and then calls the script's own `Wait`.
constexpr const char* kPlayingThenWaiting = R"lua(
    function StartApplication()
        GM:AddPlayer("Ann")
        GM:SetCurrPlayer("Ann", true)
        GM:GetCurrPlayer().m_gameState:SetState("Room", "Attic")
        GM:SavePlayers()
        print("playing")
        Wait()
    end
)lua";

/// Saves once it has started, then waits for the file "go", saves again, logs a row and ends.
const std::string kWaitingForTheGo = std::string(kPlayingThenWaiting) + R"lua(
    function Wait()
        if not io.open("go") then return GTimerDoString("Wait()", 0.01) end
        GM:GetCurrPlayer().m_gameState:SetState("Room", "Cellar")
        print("saved", GM:SavePlayers())
        Log("after the go")
        APP:Exit()
    end
)lua";

TEST_F(ProgramTest, AFolderChangedWhileTheGameRunsChangesNothing) {
    namespace fs = std::filesystem;
    const fs::path elsewhere = Root() / "elsewhere";
    // What stands in a folder's place afterwards is a link to an empty folder elsewhere.
    const std::pair<fs::path, fs::path> swaps[] = {{UserFolder() / "data", UserFolder() / "data moved"},
                                                   {UserFolder(), Root() / "moved"}};
    for (const auto& [folder, moved] : swaps) {
        // The previous round leaves a moved folder behind, and a rename onto a folder that is not
        // empty would fail.
        fs::remove_all(UserFolder());
        fs::remove_all(Root() / "moved");
        fs::create_directories(elsewhere);
        Launch(kWaitingForTheGo, "offscreen");
        ASSERT_TRUE(Says("playing"));
        // "playing" is printed after the script's first save, so the save after the "go" is the
        // first to meet the swapped folder.
        fs::rename(folder, moved);
        fs::create_directory_symlink(elsewhere, folder);
        Write("go", "");
        EXPECT_EQ(program->Wait(), 0) << program->Output();
        fs::remove("go");

        EXPECT_THAT(program->Output(), HasSubstr("saved\ttrue"));
        EXPECT_TRUE(fs::is_empty(elsewhere)) << folder;
        // Finds where the game's files went. When `data` was swapped, the user folder stays and
        // the players are in "data moved"; when the user folder was swapped, everything is under
        // "moved" and the players in its "data".
        const fs::path user = folder == UserFolder() ? moved : UserFolder();
        EXPECT_THAT(Read(user / (folder == UserFolder() ? "data" : "data moved") / "Ann_state.xml"),
                    HasSubstr("Cellar"));
        EXPECT_THAT(Read(user / "Log.html"), HasSubstr("after the go"));
        EXPECT_THAT(Read(user / "app.log"), HasSubstr("The End."));
        EXPECT_THAT(Read(user / "app.ini"), HasSubstr("Windowed="));
        EXPECT_TRUE(fs::exists(user / "ConsoleHistory.txt"));
        // Removes the link alone, not the folder that it leads to.
        fs::remove(folder);
    }
}

TEST_F(ProgramTest, ALogReplacedWhileTheGameRunsIsNeitherWaitedForNorWrittenThrough) {
    namespace fs = std::filesystem;
    const fs::path victim = Root() / "victim";
    // Opening a pipe for writing blocks until somebody reads from it, and nobody does. A program
    // that opened it that way would hang, so its end is part of the proof.
    const auto pipe = [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
    // A hard link passes for a regular file, and writing to it would change the victim, as both
    // names share one content.
    const auto hardLink = [&](const fs::path& path) { fs::create_hard_link(victim, path); };
    const std::pair<const char*, std::function<void(const fs::path&)>> plantings[] = {
        {"Log.html", pipe}, {"app.log", hardLink}, {"Log.html", hardLink}, {"app.log", pipe}};
    for (const auto& [name, plant] : plantings) {
        Write(victim, "mine");
        Launch(kWaitingForTheGo, "offscreen");
        ASSERT_TRUE(Says("playing"));
        fs::remove(UserFolder() / name);
        plant(UserFolder() / name);
        Write("go", "");
        EXPECT_EQ(program->Wait(), 0) << name << program->Output();
        // Taken away before the next launch, whose script would otherwise find it at once and save
        // before anything was planted.
        fs::remove("go");

        EXPECT_EQ(Read(victim), "mine") << name;
        // The notice is looked for in the program's output, since the log that it concerns has
        // been replaced.
        EXPECT_THAT(program->Output(), HasSubstr(std::string(name) + " is no longer the file that this run started"));
        fs::remove(UserFolder() / name);
    }
}

TEST_F(ProgramTest, AHugeListIsSetAsideAndTheGameStarts) {
    namespace fs = std::filesystem;
    // 100 << 20 is 104,857,600 bytes. The loop below stops at the first size that reaches it, and
    // the closing tags make the file larger still, so the later comparison can be strict.
    constexpr size_t kHundredMegabytes = 100 << 20;
    const std::string player = "        <Player Name=\"Ann\"/>\n";
    std::string list = "<Players>\n    <Profiles CurrentPlayer=\"Ann\">\n";
    while (list.size() < kHundredMegabytes) {
        list += player;
    }
    Write(UserFolder() / "data/users.xml", list + "    </Profiles>\n    <Checksum Value=\"1\"/>\n</Players>");
    Launch("function StartApplication() print('loaded', GM.last_players_load_result_) APP:Exit() end", "offscreen");
    EXPECT_EQ(program->Wait(), 0) << program->Output();
    EXPECT_THAT(program->Output(), HasSubstr("loaded\tprofiles list corrupted"));
    // The whole list is kept aside, not a part of it, so nothing of the player's is lost.
    EXPECT_GT(fs::file_size(UserFolder() / "data/users.xml.corrupt"), kHundredMegabytes);
    EXPECT_THAT(Read(UserFolder() / "Log.html"), HasSubstr("is larger than"));
}

TEST_F(ProgramTest, ASecondCopyLeavesTheFirstsPlayersAloneAndEndsWhateverIsDoneToTheFolder) {
    // The first plays until the second has ended; the second would delete the first's player if it got so far.
    const std::string kFirst = std::string(kPlayingThenWaiting) + R"lua(
        function Wait()
            if io.open("second ended") then APP:Exit() else GTimerDoString("Wait()", 0.01) end
        end
    )lua";
    // If this script ran at all, it would print its line, and if it started the game, it would
    // delete Ann. Neither trace may be found afterwards.
    constexpr const char* kSecond = R"lua(
        print("second started")
        function StartApplication() GM:DeletePlayer("Ann") GM:SavePlayers() end
    )lua";
    // Counts how often a text occurs in a file. The tests use it on rows that a start writes once,
    // so a count of 1 shows that the second copy did not write to the first one's logs.
    const auto count = [&](const char* file, std::string_view text) {
        const std::string bytes = Read(UserFolder() / file);
        size_t found = 0;
        for (size_t at = bytes.find(text); at != bytes.npos; at = bytes.find(text, at + 1)) {
            ++found;
        }
        return found;
    };
    // What a player who tidies the folder might do to a lock file, before the start or while the first plays.
    namespace fs = std::filesystem;
    struct Interference {
        const char* name;
        std::function<void()> before, during;
    };
    const fs::path lockFile = UserFolder() / "app.lock";
    // `before` runs on a fresh user folder ahead of the first copy's start, and `during` runs
    // while that copy plays. The second copy must be refused in all three cases.
    const Interference interferences[] = {
        {"nothing", [] {}, [] {}},
        {"a lock file removed", [] {}, [&] { fs::remove(lockFile); }},
        {"a folder in the lock file's place", [&] { fs::create_directories(lockFile); }, [] {}},
    };
    Write("data/text/english.txt", Read(Testing::SourceFolder() / "data/text/english.txt"));
    desktop.emplace(*this, 1280, 1024);
    for (const Interference& interference : interferences) {
        SCOPED_TRACE(interference.name);
        fs::remove_all(UserFolder());
        // Has to go before the launch: a first copy that finds this file ends at once, and the
        // second would have nobody to be refused by.
        fs::remove("second ended");
        interference.before();
        Launch(kFirst, "offscreen");
        ASSERT_TRUE(Says("playing"));
        interference.during();

        // Both copies read the same start script, and `Command` writes it anew, so this must wait
        // until the first copy has said "playing". The second has an output file of its own,
        // because the first one's is still in use.
        Testing::Process second(Command(kSecond, "x11"), Root() / "second.txt");
        ASSERT_TRUE(Says(second, "Warning!: The game is already running."));
        Testing::WaitUntil([&] {
            desktop->Xdotool({"key", "Return"});
            return !second.IsRunning();
        });
        EXPECT_EQ(second.Wait(), 1);
        EXPECT_THAT(second.Output(), Not(testing::AnyOf(HasSubstr("second started"), HasSubstr("Sanitizer"))));
        // Read while the first copy still runs; its own save at the end could hide what the second
        // had done.
        EXPECT_THAT(Read(UserFolder() / "data/Ann_state.xml"), HasSubstr("Attic"));
        EXPECT_THAT(Read(UserFolder() / "data/users.xml"), HasSubstr("Name=\"Ann\""));

        Write("second ended", "");
        EXPECT_EQ(program->Wait(), 0) << program->Output();
        EXPECT_THAT(Read(UserFolder() / "data/users.xml"), HasSubstr("CurrentPlayer=\"Ann\""));
        EXPECT_EQ(count("Log.html", "Computername:"), 1);
        EXPECT_EQ(count("app.log", "HGE Started"), 1);
        EXPECT_THAT(Read(UserFolder() / "app.log"), HasSubstr("EntityManager is destroyed (0)."));
    }
}

/// The start of a test that plays once, saves, and ends.
const std::string kPlayingOnce = std::string(kPlaying) + "GTimerDoString('APP:Exit()', 0.001)";

TEST_F(ProgramTest, APlayersFolderThatCannotBeOpenedEndsTheStartAndThePlayersLinkStays) {
    namespace fs = std::filesystem;
    const fs::path players = UserFolder() / "data";
    // Neither this folder nor its parent exists, so the link leads nowhere, as it would with a
    // drive that is not mounted.
    const fs::path unmounted = Root() / "drive" / "players";
    fs::create_directories(UserFolder());
    // Mode 0755 lets nobody but the owner write here. In a folder that others can write to, the
    // link would be replaced instead of followed.
    fs::permissions(UserFolder(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
    fs::create_directory_symlink(unmounted, players);
    Write("data/text/english.txt", Read(Testing::SourceFolder() / "data/text/english.txt"));
    Launch(kPlayingOnce, "offscreen");

    EXPECT_EQ(program->Wait(), 1);
    EXPECT_THAT(program->Output(), HasSubstr("The folder " + players.string() +
                                             " cannot be used for the game's files: No such file or directory"));
    EXPECT_THAT(program->Output(), Not(HasSubstr("playing")));
    // The link still has its old target, and the next line shows that no folder was made there.
    // The player's files are found again once the target is back.
    EXPECT_EQ(fs::read_symlink(players), unmounted);
    EXPECT_FALSE(fs::exists(Root() / "drive"));
}

// The players' folder is then the per-user folder, whose lock this copy already holds.
TEST_F(ProgramTest, APlayersLinkToThePerUserFolderItselfIsPlayed) {
    namespace fs = std::filesystem;
    fs::create_directories(UserFolder());
    fs::permissions(UserFolder(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
    // The link leads to its own parent, so the players' files land beside the logs, and the path
    // checked below has no `data` in it.
    fs::create_directory_symlink(UserFolder(), UserFolder() / "data");
    Launch(kPlayingOnce, "offscreen");

    EXPECT_EQ(program->Wait(), 0) << program->Output();
    EXPECT_THAT(program->Output(), Not(HasSubstr("ALREADY_RUNNING")));
    EXPECT_THAT(Read(UserFolder() / "Ann_state.xml"), HasSubstr("Attic"));
    EXPECT_TRUE(fs::is_symlink(UserFolder() / "data"));
}

TEST_F(ProgramTest, AFileInThePlayersFoldersPlaceIsSetAsideAndTheGameSaves) {
    namespace fs = std::filesystem;
    // A plain file now stands where the folder of the players belongs. It has to be renamed with
    // its content untouched before a folder can be made there.
    Write(UserFolder() / "data", "mine");
    Launch(kPlayingOnce, "offscreen");

    EXPECT_EQ(program->Wait(), 0) << program->Output();
    EXPECT_EQ(Read(UserFolder() / "data.corrupt"), "mine");
    EXPECT_THAT(Read(UserFolder() / "data/Ann_state.xml"), HasSubstr("Attic"));
    EXPECT_THAT(Testing::ReadLogRows(UserFolder() / "Log.html", "Warning"),
                testing::Contains(HasSubstr((UserFolder() / "data").string() + ", and is set aside as " +
                                            (UserFolder() / "data.corrupt").string())));
}

TEST_F(ProgramTest, SettingsAndAHistoryThatCannotBeReadAreSetAsideNotWrittenOver) {
    namespace fs = std::filesystem;
    // The settings are ordinary but for their length: the last line is a comment of 65,536
    // semicolons. The history below has a single line of 131,072 letters.
    const std::string settings = "[SYSTEM]\nWindowed=1\n; the player's notes\n" + std::string(64 << 10, ';') + '\n';
    const std::string history = "1\n" + std::string(128 << 10, 'a') + '\n';
    struct Case {
        const char* name;
        std::function<void()> plant;
        // True for the settings, whose setting aside is told in `app.log` as well as in
        // `Log.html`, and which are written anew with their section. The console's history is told
        // of in `Log.html` alone.
        bool readByTheEngine;
    };
    const Case cases[] = {
        {"app.ini", [&] { Write(UserFolder() / "app.ini", settings); }, true},
        {"app.ini", [&] { fs::create_directories(UserFolder() / "app.ini" / "inside"); }, true},
        {"ConsoleHistory.txt", [&] { Write(UserFolder() / "ConsoleHistory.txt", history); }, false},
    };
    for (const Case& planted : cases) {
        fs::remove_all(UserFolder());
        planted.plant();
        const fs::path file = UserFolder() / planted.name;
        // `+=` adds to the name itself and gives `app.ini.corrupt`; `/=` would name a file inside,
        // and replacing the extension would lose the `.ini`.
        const fs::path aside = fs::path(file) += ".corrupt";
        const std::string before = Read(file);
        Launch(kPlayingOnce, "offscreen");
        EXPECT_EQ(program->Wait(), 0) << program->Output();

        SCOPED_TRACE(planted.name);
        EXPECT_TRUE(fs::exists(aside));
        EXPECT_EQ(Read(aside), before);
        EXPECT_TRUE(fs::is_regular_file(file));
        // Both planted files are far above 1000 bytes, so a small one in their place has been made
        // anew.
        EXPECT_LT(fs::file_size(file), 1000);
        // The space ends the path, so a row that names only `app.ini.corrupt` does not count as
        // one about `app.ini`.
        const std::string row = file.string() + ' ';
        EXPECT_THAT(Testing::ReadLogRows(UserFolder() / "Log.html", "Warning"),
                    testing::Contains(testing::AllOf(HasSubstr(row), HasSubstr("set aside as " + aside.string()))));
        if (planted.readByTheEngine) {
            EXPECT_THAT(Read(file), HasSubstr("[SYSTEM]\nWindowed="));
            EXPECT_THAT(Read(UserFolder() / "app.log"), HasSubstr("set aside as " + aside.string()));
        }
    }
}

TEST_F(ProgramTest, EveryDamagedFileSetAsideIsNamedInTheLog) {
    Write(UserFolder() / "data/users.xml", "<Players><Profiles>");
    // The length is given because the text holds zero bytes; without it the string would stop
    // after three of its six bytes.
    Write(UserFolder() / "data/Ann_state.xml", std::string("\xFF\xFE<\0D\0", 6));
    // The damaged list gives the game no players, so the script adds Ann, and her name leads to
    // the second damaged file.
    Launch("function StartApplication() GM:AddPlayer('Ann') print('added') APP:Exit() end", "offscreen");
    EXPECT_EQ(program->Wait(), 0) << program->Output();

    const auto rows = Testing::ReadLogRows(UserFolder() / "Log.html", "Warning");
    for (const char* name : {"users.xml", "Ann_state.xml"}) {
        const std::string file = (UserFolder() / "data" / name).string();
        EXPECT_THAT(rows, testing::Contains(HasSubstr(file + " is set aside as " + file + ".corrupt"))) << name;
    }
}

TEST_F(ProgramTest, ALogThatCannotBeMadeIsSaidOnceOnStandardError) {
    namespace fs = std::filesystem;
    for (const char* name : {"Log.html", "app.log"}) {
        fs::remove_all(UserFolder());
        // The folder has another inside, so it cannot be removed as an empty one or replaced by
        // renaming a file onto it.
        fs::create_directories(UserFolder() / name / "inside");
        Launch(kPlayingOnce, "offscreen");
        EXPECT_EQ(program->Wait(), 0) << program->Output();

        const std::string said = "The log " + (UserFolder() / name).string() + " cannot be made: Is a directory.";
        const std::string output = program->Output();
        EXPECT_THAT(output, HasSubstr(said)) << name;
        // The first and the last place where the text is found are the same, so it was said
        // exactly once. The check before this one rules out that both are merely "not found".
        EXPECT_EQ(output.find(said), output.rfind(said)) << name;
    }
}

/// Two per-user folders, as of two accounts, whose players' folders are links that lead to one.
class SharedPlayersTest : public ProgramTest {
protected:
    SharedPlayersTest() {
        namespace fs = std::filesystem;
        for (const fs::path& user : {UserFolder(), OtherUserFolder()}) {
            fs::create_directories(user);
            // With mode 0755 each account's link is followed, as in a folder that only its owner
            // can write.
            fs::permissions(user, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
            fs::create_directories(Root() / "shared");
        }
        // One through a path of its own, so that only the folder itself is shared.
        fs::create_directory_symlink(Root() / "shared", UserFolder() / "data");
        // The same folder spelled differently: comparing the two paths as text would take them for
        // two folders.
        fs::create_directory_symlink(Root() / "." / "shared" / "", OtherUserFolder() / "data");
        Write("data/text/english.txt", Read(Testing::SourceFolder() / "data/text/english.txt"));
    }

    // Must match the folder that the program works out from the `XDG_DATA_HOME` set in
    // `OtherCommand`; otherwise the link planted here would not be met.
    std::filesystem::path OtherUserFolder() const { return Root() / "other" / "Fenwold Studio" / "Lanternfold 2"; }

    /// The command for the copy of the other account.
    std::vector<std::string> OtherCommand(const std::string& script, const std::string& videoDriver) {
        std::vector<std::string> command = Command(script, videoDriver);
        // Goes in after `env` and before the program's path, where `env` still reads settings.
        command.insert(command.begin() + 1, "XDG_DATA_HOME=" + (Root() / "other").string());
        return command;
    }

    const std::string kFirst = std::string(kPlayingThenWaiting) + R"lua(
        function Wait()
            if io.open("second ended") then APP:Exit() else GTimerDoString("Wait()", 0.01) end
        end
    )lua";
    static constexpr const char* kSecond = R"lua(
        print("second started")
        function StartApplication() GM:DeletePlayer("Ann") GM:SavePlayers() end
    )lua";
};

TEST_F(SharedPlayersTest, ASecondCopyOnTheSamePlayersFolderEnds) {
    Launch(kFirst, "offscreen");
    ASSERT_TRUE(Says("playing"));
    // The offscreen driver shows no box that would need a key, so this copy ends by itself and the
    // test makes no desktop.
    Testing::Process second(OtherCommand(kSecond, "offscreen"), Root() / "second.txt");
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(second.Output(), HasSubstr("Warning!: The game is already running."));
    EXPECT_THAT(second.Output(), Not(testing::AnyOf(HasSubstr("second started"), HasSubstr("Sanitizer"))));
    EXPECT_THAT(Read(Root() / "shared/Ann_state.xml"), HasSubstr("Attic"));
    EXPECT_THAT(Read(Root() / "shared/users.xml"), HasSubstr("Name=\"Ann\""));

    Write("second ended", "");
    EXPECT_EQ(program->Wait(), 0) << program->Output();
    EXPECT_THAT(Read(Root() / "shared/users.xml"), HasSubstr("CurrentPlayer=\"Ann\""));
}

TEST_F(SharedPlayersTest, ACopyWaitingOnItsMessageBoxEndsBySignal) {
    desktop.emplace(*this, 1280, 1024);
    Launch(kFirst, "offscreen");
    ASSERT_TRUE(Says("playing"));
    for (const int signal : {SIGTERM, SIGINT}) {
        // Uses `Command`, not `OtherCommand`, so this copy shares the first one's user folder too.
        // It runs on the desktop, as it has to be waiting on a real box.
        Testing::Process second(Command(kSecond, "x11"), Root() / "second.txt");
        ASSERT_TRUE(Says(second, "Warning!: The game is already running."));
        // The output alone does not show that the box is up, and the signal has to arrive while
        // the program waits on it.
        ASSERT_TRUE(Testing::WaitUntil([&] { return desktop->HasWindow("Warning!"); }));
        second.Signal(signal);
        // The minus sign means that the signal itself ended the process, and not an exit code of
        // its own: -15 for SIGTERM and -2 for SIGINT on Linux.
        EXPECT_EQ(second.Wait(), -signal);
    }
    Write("second ended", "");
    EXPECT_EQ(program->Wait(), 0) << program->Output();
}

}  // namespace
