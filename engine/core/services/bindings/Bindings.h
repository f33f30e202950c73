#pragma once

namespace Script {
class Module;
}

void BindDesktopServices(Script::Module& module);
