/*
 * Registers CConsole with a script module as the class Console, based on CRefCounter. The quoted
 * names are those registered for scripts, so Log leads to Print.
 */
#include "engine/core/app/Console.h"
#include "engine/core/app/bindings/Bindings.h"
#include "engine/core/script/Module.h"

using namespace Orvane;

void BindConsole(Script::Module& module) {
    module.Class<CConsole, CRefCounter>("Console")
        .Method("Log", &CConsole::Print)
        .Method("BlockExecution",
                [](CConsole& console, const Script::CallSite& caller) {
                    // The lambda is needed because the call site has to be split into source and
                    // line.
                    console.BlockExecution(caller.source, caller.line);
                })
        .Method("RegisterCommand", &CConsole::RegisterCommand)
        .Method("RunFile", &CConsole::RunFile)
        .Method("ClearHistory", &CConsole::ClearHistory);
}
