/*
 * Binds the credits screen with its loop, speed and area. The factory takes no arguments and gives
 * each screen the same name, so scripts cannot tell two apart by it.
 */
#include "engine/core/script/Module.h"
#include "engine/scene/EntityManager.h"
#include "src/Screens/CreditsScreen.h"
#include "src/Screens/bindings/Bindings.h"

void BindCreditsScreen(Script::Module& module) {
    module.Class<CreditsScreen, CScreenEx, Orvane::CRenderClipper>("CreditsScreen")
        .Method("SetCyclic", &CreditsScreen::SetCyclic)
        .Method("SetSpeed", &CreditsScreen::SetSpeed)
        .Method("SetRect", &CreditsScreen::SetRect);
    module.Function("CreateCreditsScreen", [] { return QuorFramework::CreateManaged<CreditsScreen>("credits"); });
}
