#include <fstream>
#include <sstream>

#include "engine/core/script/LuaVM.h"
#include "tests/fuzz/Seeds.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestLevel.h"

namespace Testing {
namespace {

constexpr int kFrames = 150;
constexpr int kCallsPerFrame = 40;
constexpr int kFramesPerLevel = 50;
constexpr unsigned kUsualSeeds = 8;
constexpr unsigned kUsualHostileSeeds = 4;
/// Fewer would mean that the fuzzer lost sight of the bindings.
constexpr double kLeastCallables = 500;
/// Above what the game uses, as the bound of a hostile run's memory: reaching the real one each time would be slow.
constexpr size_t kHostileMemoryRoom = size_t{64} << 20;
/// As a level's update that reads a field of nil would, every frame.
constexpr const char* kFrameError = "local level; level.state = level.state + 1";

std::string FuzzerScript() {
    std::ifstream file(SourceFolder() / "tests/fuzz/ScriptFuzz.lua");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class ScriptFuzz : public TestLevel {
protected:
    void Play(unsigned seed, bool hostile) {
        Lua("GM:AddPlayer('Ann') GM:SetCurrPlayer('Ann', true)");
        LoadLevel();
        Lua(FuzzerScript());
        const std::string start = "FuzzStart(" + std::to_string(seed) + (hostile ? ", true)" : ")");
        ASSERT_GT(Number(start), kLeastCallables);
        if (hostile) {
            Script::State& state = *Orvane::LuaVM::Instance().GetBridge();
            state.SetMemoryBound(state.GetMemoryUsed() + kHostileMemoryRoom);
        }

        for (int frame = 1; frame <= kFrames; ++frame) {
            Lua("FuzzCalls(" + std::to_string(kCallsPerFrame) + ")");
            if (hostile) {
                Orvane::LuaVM::Instance().RunString(kFrameError);
            }
            Step();
            if (frame % kFramesPerLevel == 0) {
                ErrorOf(kLoadTestLevel);
            }
        }
        // Script errors are answers; the shutdown that follows may raise more.
        Quit();
        TakeScriptErrors();
    }
};

class OrdinaryFuzz : public ScriptFuzz, public testing::WithParamInterface<unsigned> {};
class HostileFuzz : public ScriptFuzz, public testing::WithParamInterface<unsigned> {};

TEST_P(OrdinaryFuzz, NoCallCrashesTheGame) {
    Play(GetParam(), false);
}

TEST_P(HostileFuzz, NoCallOrDebugLibraryMoveCrashesTheGame) {
    Play(GetParam(), true);
}

INSTANTIATE_TEST_SUITE_P(Seeds, OrdinaryFuzz, testing::ValuesIn(FuzzSeeds(kUsualSeeds)));
INSTANTIATE_TEST_SUITE_P(Seeds, HostileFuzz, testing::ValuesIn(FuzzSeeds(kUsualHostileSeeds)));

}  // namespace
}  // namespace Testing
