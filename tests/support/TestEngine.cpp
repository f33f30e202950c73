/*
 * Runs the engine inside a test fixture and lets tests talk to it through Lua. PrepareScripts
 * installs helper functions, which Eval and ErrorOf call by name, while note() in a script ends up
 * in g_notes. Script errors are read back from the log, and TearDown fails the test if some were
 * not taken or counted objects are still alive.
 */
#include "tests/support/TestEngine.h"

#include <utility>

#include "engine/core/script/LuaVM.h"
#include "engine/core/script/Module.h"
#include "engine/scene/CountBase.h"
#include "src/ScriptBindings.h"
#include "tests/support/LogFile.h"

using namespace Orvane;

namespace Testing {
namespace {

// Counting with select keeps nils, so note(1, nil) records "1 nil". The "=" makes Lua use the
// chunk name as it stands, so messages begin with "test:".
constexpr const char* kHelpers = R"(
    local function join(...)
        local texts = {}
        for i = 1, select("#", ...) do texts[i] = tostring((select(i, ...))) end
        return table.concat(texts, " ")
    end
    function note(...) TestNote(join(...)) end
    function TestEval(expression) return join(assert(loadstring("return " .. expression))()) end
    function TestErrorOf(code) return select(2, pcall(assert(loadstring(code, "=test")))) end
    function RegisterConsoleCommands() end
)";

// Shared by all fixtures of the process, hence cleared whenever one is constructed.
std::vector<std::string> g_notes;

class BareApplication : public CApplication {
public:
    explicit BareApplication(const std::filesystem::path& userFolder) {
        // Joining with an empty path adds the trailing separator.
        m_settings.userFolder = userFolder / "";
        m_settings.screenWidth = TestEngine::kWidth;
        m_settings.screenHeight = TestEngine::kHeight;
        m_settings.resourceScript = "main.res";
    }
};

}  // namespace

TestEngine::TestEngine() {
    g_notes.clear();
}

void TestEngine::PrepareScripts() {
    QueueScriptBindings();
    LuaVM::Instance().Bind([](Script::Module& module) {
        module.Function("TestNote", [](const std::string& text) { g_notes.push_back(text); });
    });
    LuaVM::Instance().RunString(kHelpers);
}

void TestEngine::Start() {
    std::filesystem::create_directories(UserFolder());
    PrepareScripts();
    Adopt(std::make_unique<BareApplication>(UserFolder()));
    ASSERT_TRUE(App().Initialize());
}

void TestEngine::TearDown() {
    // Comes first, so that errors logged while quitting are seen and the engine can release its
    // objects before they are counted.
    Quit();
    EXPECT_THAT(TakeScriptErrors(), testing::IsEmpty());
    EXPECT_EQ(QuorFramework::CCountBase::GetLiveCount(), 0);
}

void TestEngine::Lua(const std::string& code) {
    EXPECT_EQ(ErrorOf(code), "") << code;
}

std::string TestEngine::Eval(const std::string& expression) {
    return CallScriptFunction("TestEval", expression).AsString().value_or("(failed)");
}

std::string TestEngine::ErrorOf(const std::string& code) {
    return CallScriptFunction("TestErrorOf", code).AsString().value_or("");
}

std::vector<std::string> TestEngine::TakeNotes() {
    return std::exchange(g_notes, {});
}

std::vector<std::string> TestEngine::TakeScriptErrors() {
    std::vector<std::string> errors = LogRows("Error");
    std::erase_if(errors, [](const std::string& row) { return !row.starts_with("Lua error: "); });
    // The log keeps its old rows, so only those past the number seen last time are new: with 3
    // seen and 5 there now, the last 2 are returned. If the log has become shorter, the minimum
    // keeps the start within the list and nothing is returned.
    const size_t taken = std::min(std::exchange(m_takenErrors, errors.size()), errors.size());
    return {errors.begin() + static_cast<ptrdiff_t>(taken), errors.end()};
}

std::vector<std::string> TestEngine::LogRows(const std::string& level) const {
    return ReadLogRows(UserFolder() / "Log.html", level);
}

}  // namespace Testing
