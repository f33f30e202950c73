/*
 * Binds the list of players and a factory without arguments. Scripts check ScrollUpEnabled or
 * ScrollDownEnabled before they scroll, and call ReloadData after the players change, because the
 * list does not follow by itself.
 */
#include "engine/core/script/Module.h"
#include "engine/scene/EntityManager.h"
#include "src/Screens/PlayersScreen.h"
#include "src/Screens/bindings/Bindings.h"

void BindPlayersScreen(Script::Module& module) {
    module.Class<CPlayersScreen, CScreenEx>("PlayersScreen")
        .Method("PerformOK", &CPlayersScreen::PerformOK)
        .Method("GetSelectedPlayer", &CPlayersScreen::GetSelectedPlayer)
        .Method("ScrollUp", &CPlayersScreen::ScrollUp)
        .Method("ScrollDown", &CPlayersScreen::ScrollDown)
        .Method("ScrollUpEnabled", &CPlayersScreen::ScrollUpEnabled)
        .Method("ScrollDownEnabled", &CPlayersScreen::ScrollDownEnabled)
        .Method("ReloadData", &CPlayersScreen::ReloadData);
    module.Function("CreatePlayersScreen", [] { return QuorFramework::CreateManaged<CPlayersScreen>(""); });
}
