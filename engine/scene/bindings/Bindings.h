#pragma once

namespace Script {
class Module;
}

void BindEntity(Script::Module& module);
