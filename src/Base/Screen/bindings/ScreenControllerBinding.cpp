/*
 * Lets scripts read and change the current screen.
 */
#include "engine/core/script/Module.h"
#include "src/Base/Screen/ScreenController.h"
#include "src/Base/Screen/bindings/Bindings.h"

void BindScreenController(Script::Module& module) {
    // Scripts know the class by this string, so changing it breaks them.
    module.Class<CScreenController>("ScreentController")
        .Method("SetCurrentScreen", &CScreenController::SetCurrentScreen)
        .Method("GetCurrentScreen", &CScreenController::GetCurrentScreen);
}
