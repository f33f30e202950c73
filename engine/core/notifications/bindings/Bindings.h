/*
 * Declares the function that adds the notification classes to a script module.
 */
#pragma once

namespace Script {
class Module;
}

void BindNotifications(Script::Module& module);
