/*
 * Binds the load screen and a factory that takes its name. Scripts supply the bar; the names read
 * from the description are not bound.
 */
#include "engine/core/script/Module.h"
#include "engine/scene/EntityManager.h"
#include "src/Screens/LoadScreen.h"
#include "src/Screens/bindings/Bindings.h"

void BindLoadScreen(Script::Module& module) {
    module.Class<CLoadScreen, CScreenEx>("LoadScreen")
        .Method("GetProgressBar", &CLoadScreen::GetProgressBar)
        .Method("SetProgressBar", &CLoadScreen::SetProgressBar);
    module.Function("CreateLoadScreen", &QuorFramework::CreateManaged<CLoadScreen, const std::string&>);
}
