/*
 * Declares the binding function; Module is only forward-declared, which a reference allows.
 */
#pragma once

namespace Script {
class Module;
}

void BindConsole(Script::Module& module);
