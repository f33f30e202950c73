/*
 * Checks the display, enters the program's folder and queues the script bindings before the game
 * exists, then runs it; a failed check or initialization ends with EXIT_FAILURE.
 */
#include <cstdlib>

#include "engine/platform/files/Files.h"
#include "src/Base/GameApp.h"
#include "src/DisplayCheck.h"
#include "src/ScriptBindings.h"

int main() {
    const Platform::DisplayConnection display;
    if (!CheckDisplayMode(GameApp::kScreenWidth, GameApp::kScreenHeight)) {
        return EXIT_FAILURE;
    }
    Platform::EnterProgramFolder(Platform::ProgramFolder());
    QueueScriptBindings();

    GameApp application;
    if (!application.Initialize()) {
        return EXIT_FAILURE;
    }
    application.Run();
    return EXIT_SUCCESS;
}
