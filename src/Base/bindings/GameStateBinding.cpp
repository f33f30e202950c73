/*
 * Makes game states and their records usable from scripts. A record is created empty and a state
 * from one text; the state then offers its own changes, removal, saving and loading.
 */
#include "engine/core/script/Module.h"
#include "src/Base/GameManager/GameState.h"
#include "src/Base/bindings/Bindings.h"

using Script::Form;

void BindGameState(Script::Module& module) {
    using Record = CGameState::CGameStateRecord;
    using Text = const std::string&;

    // The nested class gets a plain name of its own, so scripts can create one without going
    // through CGameState.
    module.Class<Record>("CGameStateRecord")
        .Constructor<>()
        .Method("AddValue", &Record::AddValue)
        .Method("HasValue", &Record::HasValue)
        .Method("GetSize", &Record::GetSize)
        .Method("Get", &Record::Get);

    // SetState and RemoveState each have two versions that differ in the number of texts, and Form
    // names the one meant. Save is offered only in the form that takes one text.
    module.Class<CGameState>("CGameState")
        .Constructor<Text>()
        .Method("AddState", &CGameState::AddState)
        .Method("SetState", Form<Text, Text>(&CGameState::SetState))
        .Method("SetState", Form<Text, Text, Text>(&CGameState::SetState))
        .Method("HasState", &CGameState::HasState)
        .Method("GetState", &CGameState::GetState)
        .Method("RemoveState", Form<Text>(&CGameState::RemoveState))
        .Method("RemoveState", Form<Text, Text>(&CGameState::RemoveState))
        .Method("Clear", &CGameState::Clear)
        .Method("GetPath", &CGameState::GetPath)
        .Method("Save", Form<Text>(&CGameState::Save))
        .Method("Load", &CGameState::Load)
        .Method("RemoveAllWithPrefix", &CGameState::RemoveAllWithPrefix)
        .Method("RemoveAllWithoutPrefix", &CGameState::RemoveAllWithoutPrefix);
}
