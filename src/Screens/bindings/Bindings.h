/*
 * Declares the binding functions for the menu, credits, load and players screens.
 */
#pragma once

namespace Script {
class Module;
}

void BindMenuScreen(Script::Module& module);
void BindCreditsScreen(Script::Module& module);
void BindLoadScreen(Script::Module& module);
void BindPlayersScreen(Script::Module& module);
