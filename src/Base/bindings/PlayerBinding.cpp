/*
 * Shows scripts a player's name, which they can only read, and its game state.
 */
#include "engine/core/script/Module.h"
#include "src/Base/GameManager/Player.h"
#include "src/Base/bindings/Bindings.h"

void BindPlayer(Script::Module& module) {
    // The getter returns a pointer, so scripts change the player's own state; setting it goes
    // through Assign.
    module.Class<SPlayer>("SPlayer")
        .ReadOnlyProperty("name", [](const SPlayer& player) { return player.name; })
        .Property(
            "m_gameState", [](SPlayer& player) { return &player.m_gameState; },
            [](SPlayer& player, const CGameState& state) { player.m_gameState.Assign(state); });
}
