#pragma once

namespace Script {
class Module;
}

void BindGUIControl(Script::Module& module);
