/*
 * Registers the application object with scripts, for the cursor, the time, the window and the
 * exit.
 */
#include "engine/core/script/Module.h"
#include "src/Base/GameApp.h"
#include "src/Base/bindings/Bindings.h"

using Script::Form;

void BindGameApp(Script::Module& module) {
    // SetCustomCursor is overloaded, so Form picks each version by its parameters, and both go
    // under one name.
    module.Class<GameApp, QuorFramework::CEngine>("GameApp")
        .Method("SetCustomCursor", Form<const std::string&>(&GameApp::SetCustomCursor))
        .Method("SetCustomCursor", Form<const std::string&, float>(&GameApp::SetCustomCursor))
        .Method("SetCursorMode", &GameApp::SetCursorMode)
        .Method("GetCursorMode", &GameApp::GetCursorMode)
        .Method("GetCurrentTime", [](const GameApp& app) { return app.GetHGE().Timer_GetTime(); })
        .Method("Exit", &GameApp::ExitRequest)
        .Method("PerformExit", &GameApp::PerformExit)
        .Method("IsFullScreen", &GameApp::IsFullScreen)
        .Method("OpenUrlFromFile", &GameApp::OpenUrlFromFile)
        .Method("Minimize", &GameApp::Minimize);
    // The class has no constructor here, so scripts get the application from this function.
    module.Function("GetGameApp", &GetGameApp);
}
