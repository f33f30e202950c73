#pragma once

namespace Script {
class Module;
}

void BindTimer(Script::Module& module);
void BindPlayer(Script::Module& module);
void BindGameState(Script::Module& module);
void BindXMLDocument(Script::Module& module);
/// The game manager, the global functions, and the value types that they use.
void RegisterScriptAPI(Script::Module& module);

/// Not queued with the others: the application runs it once the players are loaded.
void BindGameApp(Script::Module& module);
