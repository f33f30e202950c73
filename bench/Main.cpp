/*
 * Runs the registered benchmarks and then prints a table of ratios between them. Collector prints
 * as the library does and files each result under its full name; the three printing functions look
 * those names up after the run. A name that isn't found leaves its row out without a word, so a
 * filtered run still works, but the names here have to match the registered ones to the letter.
 */
#include <benchmark/benchmark.h>

#include <iostream>
#include <map>

#include "bench/Harness.h"

namespace {

/// Prints as usual, and keeps each benchmark's seconds per iteration, and its counters, for the table of ratios.
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // A run without iterations has no time to keep, and would divide by zero.
            if (run.iterations > 0) {
                // The accumulated time covers all iterations: 3 s over 600 gives 0.005. A name
                // reported again replaces the earlier value.
                m_seconds[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
            }
            for (const auto& [name, counter] : run.counters) {
                // Counters share the map, so it holds kilobytes as well as seconds; the suffix
                // keeps them apart, as in `Start/Game/iterations:10/manual_time/PeakKB`.
                m_seconds[run.benchmark_name() + "/" + name] = counter.value;
            }
        }
    }

    const std::map<std::string, double>& Seconds() const { return m_seconds; }

private:
    std::map<std::string, double> m_seconds;
};

// The scaling targets lie between linear and quadratic cost: ten times the entities would take 10
// or 100 times as long, and the limit is 13; eight times the sweep would take 8 or 64, and the
// limit is 24.
const std::vector<Bench::Ratio> kRatios = {
    {"a level's frame: a full background and 300 rotated sprites of 96 by 96",
     "LevelFrame/Engine/real_time",
     {"LevelFrame/Bare/real_time"},
     1.1},
    {"10,000 sprites of 12 by 12, each moved from Lua every frame",
     "SmallSprites/Engine/real_time",
     {"SmallSprites/Bare/real_time"},
     1.3},
    {"the least that an engine scripted in Lua can do for it: the same script on hand-written points, drawn as Bare",
     "SmallSprites/Least/real_time",
     {"SmallSprites/Bare/real_time"},
     0},
    {"what this engine adds to that least", "SmallSprites/Engine/real_time", {"SmallSprites/Least/real_time"}, 0},
    {"the processor's side of that frame: the script calls, the update and the queueing",
     "SmallSpritesCpu/Engine/real_time",
     {"SmallSpritesCpu/Bare/real_time"},
     0},
    {"a bound call (`SetXY` of \"Sprite\")", "SetXY/Bound/real_time", {"SetXY/HandWritten/real_time"}, 1.5},
    {"creating and destroying 20,000 entities, over 2,000",
     "Entities/20000/real_time",
     {"Entities/2000/real_time"},
     13},
    {"sweeping 40,000 destroyed entities with their focus calls, over 5,000",
     "Sweep/40000/real_time",
     {"Sweep/5000/real_time"},
     24},
    {"a 1024 by 768 movie frame, converted and uploaded",
     "MovieFrame/Engine/real_time",
     {"MovieFrame/Decode/real_time", "MovieFrame/Upload/real_time"},
     1.5},
    {"start to first frame, with a minimal data folder",
     "Start/Game/iterations:10/manual_time",
     {"Start/OneQuad/iterations:10/manual_time"},
     1.2},
    {"peak memory of that start",
     "Start/Game/iterations:10/manual_time/PeakKB",
     {"Start/OneQuad/iterations:10/manual_time/PeakKB"},
     1.2},
};

/// Less than a third of one full-screen picture: what a level that left one behind would add.
constexpr double kFlatKilobytes = 1024;

void PrintLevelRounds(const std::map<std::string, double>& values) {
    // The highest value is judged, not the growth at the end, so a peak in the middle of the
    // rounds counts too.
    const auto growth = values.find("LevelRounds/iterations:1/real_time/GrowthKB");
    const auto highest = values.find("LevelRounds/iterations:1/real_time/MostAboveKB");
    if (growth != values.end() && highest != values.end()) {
        std::cout << "| loading and ending a level 200 times | " << growth->second
                  << " KB from the 10th to the 200th, at most " << highest->second
                  << " KB above the 10th in any round | flat after the tenth"
                  << (highest->second <= kFlatKilobytes ? "" : ", missed") << " |\n";
    }
}

/// The processor's time for each sprite of the crowd, which carries over to a machine with a real GPU.
void PrintPerSprite(const std::map<std::string, double>& values) {
    const auto engine = values.find("SmallSpritesCpu/Engine/real_time");
    const auto bare = values.find("SmallSpritesCpu/Bare/real_time");
    // 0.002 s a frame is 2,000,000 ns, or 200 ns a sprite. The sprite count has to equal
    // kSmallSprites in bench/FrameBench.cpp.
    constexpr double kNanoseconds = 1e9;
    constexpr double kSprites = 10000;
    if (engine != values.end() && bare != values.end()) {
        std::cout << "| the processor's time per sprite of the crowd | " << engine->second * kNanoseconds / kSprites
                  << " ns, Bare's " << bare->second * kNanoseconds / kSprites << " ns | |\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    // PrintRatios goes first, because it prints the heading of the table to which the other two
    // add rows.
    Bench::PrintRatios(collector.Seconds(), kRatios);
    PrintPerSprite(collector.Seconds());
    PrintLevelRounds(collector.Seconds());
    benchmark::Shutdown();
    return 0;
}
