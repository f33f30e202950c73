/*
 * Gives the real game the few files it starts on, then starts it. StartGame writes those that the
 * sandbox lacks, prepares the scripts, and only then makes and initializes the application.
 */
#include "tests/support/TestGame.h"

#include "engine/core/script/LuaVM.h"
#include "engine/platform/files/Files.h"
#include "tests/support/Fonts.h"

namespace Testing {
namespace {

bool IsMissing(const std::string& name) {
    return !std::filesystem::exists(Platform::ContentPath(name));
}

}  // namespace

// A callback that is defined already is left as it is, so running this twice, or after a test's
// own definitions, replaces nothing.
const std::string kIdleCallbacks = R"(
    for name in string.gmatch([[
        RegisterConsoleCommands PreloadSounds StartApplication AppFocusLost AppFocusGain FullScreenChange
        DisplayMessage ScreenDidFinish ScreenButtonMouseEnter ScreenButtonMouseLeave]], "%w+") do
        _G[name] = _G[name] or function() end
    end
)";

void WriteMinimalData(const Sandbox& sandbox) {
    for (const char* font : {"options", "items", "default", "comics", "player_name", "ingame_menu", "main"}) {
        if (const std::string name = "data/Font/" + std::string(font) + ".fnt"; IsMissing(name)) {
            WriteBlockFont(sandbox, name);
        }
    }
    const std::pair<std::string, std::string> files[] = {
        {"data/Resource/main.res", ""},
        {"data/text/english.txt", "[HGESTRINGTABLE]\n"},
        {"data/Scripts/GameInit.lua", kIdleCallbacks},
    };
    for (const auto& [name, contents] : files) {
        if (IsMissing(name)) {
            sandbox.Write(name, contents);
        }
    }
}

void TestGame::StartGame() {
    WriteMinimalData(*this);
    PrepareScripts();
    // WriteMinimalData keeps a GameInit.lua that the test wrote, so the callbacks which that
    // script leaves out have to come from here.
    Orvane::LuaVM::Instance().RunString(kIdleCallbacks);
    Adopt(std::make_unique<GameApp>());
    ASSERT_TRUE(Game().Initialize());
}

}  // namespace Testing
