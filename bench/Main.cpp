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
            if (run.iterations > 0) {
                m_seconds[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
            }
            for (const auto& [name, counter] : run.counters) {
                m_seconds[run.benchmark_name() + "/" + name] = counter.value;
            }
        }
    }

    const std::map<std::string, double>& Seconds() const { return m_seconds; }

private:
    std::map<std::string, double> m_seconds;
};

const std::vector<Bench::Ratio> kRatios = {
    {"a level's frame: a full background and 300 rotated sprites of 96 by 96",
     "LevelFrame/Engine/real_time",
     {"LevelFrame/Bare/real_time"},
     1.1},
    {"10,000 sprites of 12 by 12, each moved from Lua every frame",
     "SmallSprites/Engine/real_time",
     {"SmallSprites/Bare/real_time"},
     1.4},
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

void PrintLevelRounds(const std::map<std::string, double>& values) {
    const auto growth = values.find("LevelRounds/iterations:1/real_time/GrowthKB");
    if (growth != values.end()) {
        std::cout << "| loading and ending a level 200 times | " << growth->second
                  << " KB from the 10th to the 200th | flat after the tenth |\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    Bench::PrintRatios(collector.Seconds(), kRatios);
    PrintLevelRounds(collector.Seconds());
    benchmark::Shutdown();
    return 0;
}
