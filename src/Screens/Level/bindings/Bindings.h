/*
 * Declares the functions that bind the level's classes for scripts; the table in
 * src/ScriptBindings.cpp holds their addresses.
 */
#pragma once

namespace Script {
class Module;
}

void BindGameScreen(Script::Module& module);
void BindLevelScreen(Script::Module& module);
void BindPanel(Script::Module& module);
void BindTask(Script::Module& module);
void BindInventory(Script::Module& module);
void BindPlayField(Script::Module& module);
void BindGameObject(Script::Module& module);
