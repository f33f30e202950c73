/*
 * Binds the object calls that CPanel and CInventory share, since both name CGameScreen as their
 * base. It must therefore be bound before either of them.
 */
#include "engine/core/script/Module.h"
#include "src/Screens/Level/GameScreen.h"
#include "src/Screens/Level/bindings/Bindings.h"

void BindGameScreen(Script::Module& module) {
    module.Class<CGameScreen, CScreenEx>("CGameScreen")
        .Method("GetObject", &CGameScreen::GetObject)
        .Method("CreateObject", &CGameScreen::CreateObject)
        .Method("HasObject", &CGameScreen::HasObject)
        .Method("DeleteObject", &CGameScreen::DeleteObject)
        .Method("RemoveObject", &CGameScreen::RemoveObject);
}
