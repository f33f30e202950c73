#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Bench {
namespace {

namespace fs = std::filesystem;

constexpr int kLevelRounds = 200;
constexpr int kSettledRound = 10;
constexpr const char* kTimeProgram = "/usr/bin/time";

/// The idle callbacks that the game expects of its scripts.
constexpr const char* kIdleCallbacks = R"(
for name in string.gmatch("RegisterConsoleCommands PreloadSounds AppFocusLost AppFocusGain FullScreenChange " ..
                          "DisplayMessage ScreenDidFinish ScreenButtonMouseEnter ScreenButtonMouseLeave", "%w+") do
    _G[name] = function() end
end
)";

/// Says so in the first update after the first frame, and ends the program. An action added during a timer's pass
/// first runs in the next pass.
constexpr const char* kEndAfterFirstFrame = R"lua(
function SayFirstFrame()
    print("first frame")
    io.stdout:flush()
    APP:Exit()
end
function StartApplication() GTimerDoString("GTimerDoString('SayFirstFrame()', 0.001)", 0.001) end
)lua";

/// What both programs print once their first frame is drawn.
constexpr const char* kFirstFrame = "first frame";

/// Plays the game's levels in turn, ends each, and prints the resident memory after each end. Follows the game's own
/// scripts and the settings `rounds` and `step`.
constexpr const char* kLevelRoundsScript = R"lua(
local function Resident()
    local status = io.open("/proc/self/status")
    for line in status:lines() do
        local kilobytes = line:match("^VmRSS:%s*(%d+)")
        if kilobytes then status:close() return kilobytes end
    end
end

function BenchStart(round)
    Levels.Start(Levels.order[(round - 1) % #Levels.order + 1])
    GTimerDoString("BenchEnd(" .. round .. ")", step)
end

function BenchEnd(round)
    Levels.Current():DestroySelf()
    collectgarbage()
    print("resident", round, Resident())
    if round == rounds then
        APP:Exit()
    else
        GTimerDoString("BenchStart(" .. round + 1 .. ")", step)
    end
end

function StartApplication()
    GM:AddPlayer("Bench")
    GM:SetCurrPlayer("Bench", true)
    BenchStart(1)
end
)lua";

fs::path Root() {
    static const fs::path root = [] {
        std::string pattern = (fs::temp_directory_path() / "lanternfold-start-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("no temporary folder");
        }
        return fs::path(pattern);
    }();
    return root;
}

void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

/// A copy of the program beside a data folder of its own, as a player would have it.
fs::path PrepareProgram(const std::string& name, const std::string& gameInit, bool withGameData) {
    fs::path folder = Root() / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy_file(PROGRAM_FILE, folder / "lanternfold");
    WriteText(folder / "app.ini", "[SYSTEM]\nWindowed=1\n");
    if (withGameData) {
        fs::copy(fs::path(SOURCE_FOLDER) / "data", folder / "data", fs::copy_options::recursive);
        fs::rename(folder / "data/Scripts/GameInit.lua", folder / "data/Scripts/GameInit.game.lua");
    } else {
        WriteText(folder / "data/Resource/main.res", "");
        WriteText(folder / "data/text/english.txt", "[HGESTRINGTABLE]\n");
    }
    WriteText(folder / "data/Scripts/GameInit.lua", gameInit);
    return folder;
}

struct Finished {
    int status = -1;
    long peakKilobytes = 0;
    /// From the start until the program printed kFirstFrame; 0 if it never did.
    double firstFrameSeconds = 0;
};

/// Waits for the program's output to end, and notes when the line of its first frame came. All of it goes to the file.
void ReadOutput(int pipe, std::chrono::steady_clock::time_point start, const fs::path& output, Finished& finished) {
    std::string text;
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = read(pipe, buffer.data(), buffer.size())) > 0;) {
        text.append(buffer.data(), static_cast<size_t>(count));
        if (finished.firstFrameSeconds == 0 && text.find(kFirstFrame) != std::string::npos) {
            finished.firstFrameSeconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    std::ofstream(output, std::ios::binary) << text;
}

/// Runs the program to its end in a home of its own, its output into the file.
Finished RunProgram(const fs::path& program, const fs::path& output) {
    const fs::path home = program.parent_path() / "home";
    fs::create_directories(home);
    std::vector<std::string> environment = {"HOME=" + home.string(), "XDG_DATA_HOME=" + (home / "share").string(),
                                            "XDG_CONFIG_HOME=" + (home / "config").string(),
                                            "XDG_STATE_HOME=" + (home / "state").string(), "SDL_AUDIODRIVER=dummy"};
    if (const char* display = std::getenv("DISPLAY")) {
        environment.push_back(std::string("DISPLAY=") + display);
    } else {
        environment.emplace_back("SDL_VIDEODRIVER=offscreen");
    }
    std::vector<char*> variables;
    variables.reserve(environment.size() + 1);
    for (std::string& variable : environment) {
        variables.push_back(variable.data());
    }
    variables.push_back(nullptr);

    std::array<int, 2> pipe{};
    if (pipe2(pipe.data(), O_CLOEXEC) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    // A child spawned from this large process would count its memory as the child's own peak, so `time`, which is
    // small, starts the program and reports its peak.
    const fs::path peakFile = output.parent_path() / "peak.txt";
    std::string timer = kTimeProgram, format = "-f", percentM = "%M", to = "-o", peak = peakFile.string();
    std::string file = program.string();
    char* arguments[] = {timer.data(), format.data(), percentM.data(), to.data(), peak.data(), file.data(), nullptr};
    pid_t child = 0;
    Finished finished;
    const auto start = std::chrono::steady_clock::now();
    const bool spawned = posix_spawn(&child, timer.c_str(), &actions, nullptr, arguments, variables.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    if (spawned) {
        ReadOutput(pipe[0], start, output, finished);
        waitpid(child, &finished.status, 0);
        std::ifstream(peakFile) >> finished.peakKilobytes;
    }
    close(pipe[0]);
    return finished;
}

void Start(benchmark::State& state, const fs::path& program) {
    long peak = 0;
    for (auto _ : state) {
        const Finished finished = RunProgram(program, program.parent_path() / "output.txt");
        if (finished.status != 0 || finished.firstFrameSeconds == 0) {
            state.SkipWithError("the program failed");
            break;
        }
        state.SetIterationTime(finished.firstFrameSeconds);
        peak = std::max(peak, finished.peakKilobytes);
    }
    state.counters["PeakKB"] = static_cast<double>(peak);
}

void StartGame(benchmark::State& state) {
    Start(state, PrepareProgram("game", std::string(kIdleCallbacks) + kEndAfterFirstFrame, false) / "lanternfold");
}

void StartOneQuad(benchmark::State& state) {
    static const fs::path program = [] {
        const fs::path folder = Root() / "one_quad";
        fs::create_directories(folder);
        fs::copy_file(ONE_QUAD_FILE, folder / "one_quad", fs::copy_options::overwrite_existing);
        return folder / "one_quad";
    }();
    Start(state, program);
}

/// Resident memory after each of many levels; what counts is the growth after the first few.
void LevelRounds(benchmark::State& state) {
    const std::string script =
        "dofile('data/Scripts/GameInit.game.lua')\nlocal rounds, step = " + std::to_string(kLevelRounds) + ", 0.05\n" +
        kLevelRoundsScript;
    const fs::path program = PrepareProgram("levels", script, true) / "lanternfold";
    std::vector<long> resident(kLevelRounds + 1, 0);
    for (auto _ : state) {
        const fs::path output = program.parent_path() / "output.txt";
        if (RunProgram(program, output).status != 0) {
            state.SkipWithError("the program failed");
            break;
        }
        std::ifstream lines(output);
        for (std::string word; lines >> word;) {
            if (word == "resident") {
                int round = 0;
                long kilobytes = 0;
                lines >> round >> kilobytes;
                if (round >= 1 && round <= kLevelRounds) {
                    resident[round] = kilobytes;
                }
            }
        }
    }
    state.counters["KBAfter10"] = static_cast<double>(resident[kSettledRound]);
    state.counters["KBAfter200"] = static_cast<double>(resident[kLevelRounds]);
    state.counters["GrowthKB"] = static_cast<double>(resident[kLevelRounds] - resident[kSettledRound]);
    state.counters["MostAboveKB"] = static_cast<double>(
        *std::max_element(resident.begin() + kSettledRound, resident.end()) - resident[kSettledRound]);
}

}  // namespace

BENCHMARK(StartGame)->Name("Start/Game")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(StartOneQuad)->Name("Start/OneQuad")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(LevelRounds)->Name("LevelRounds")->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace Bench
