/*
 * Declares the functions that register the screen classes with a script module.
 */
#pragma once

namespace Script {
class Module;
}

void BindScreenEntity(Script::Module& module);
void BindScreenEx(Script::Module& module);
void BindScreenController(Script::Module& module);
