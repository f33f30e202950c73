#include <cstdlib>

#include "engine/core/app/Application.h"
#include "engine/platform/files/Files.h"
#include "src/DisplayCheck.h"
#include "src/ScriptBindings.h"

int main() {
    const Platform::DisplayConnection display;
    if (!CheckDisplayMode(1024, 768)) {
        return EXIT_FAILURE;
    }
    Platform::EnterProgramFolder(Platform::ProgramFolder());
    QueueScriptBindings();

    Orvane::CApplication application;
    if (!application.Initialize()) {
        return EXIT_FAILURE;
    }
    application.Run();
    return EXIT_SUCCESS;
}
