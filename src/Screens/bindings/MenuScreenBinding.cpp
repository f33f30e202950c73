/*
 * Binds the menu without methods of its own: scripts work through those of CScreenEx.
 */
#include "engine/core/script/Module.h"
#include "engine/scene/EntityManager.h"
#include "src/Screens/MenuScreen.h"
#include "src/Screens/bindings/Bindings.h"

void BindMenuScreen(Script::Module& module) {
    // CQuestionListener is not named as a base, and it is registered only later, in
    // BindLevelScreen.
    module.Class<CMenuScreen, CScreenEx>("CMenuScreen");
    module.Function("CreateMenuScreen", &QuorFramework::CreateManaged<CMenuScreen, const std::string&>);
}
