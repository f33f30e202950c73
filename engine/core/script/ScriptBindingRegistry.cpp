/*
 * Queues binding functions and later runs them in the order they were added.
 */
#include "engine/core/script/ScriptBindingRegistry.h"

#include <utility>

#include "engine/core/base/Singleton.h"
#include "engine/core/script/LuaVM.h"

namespace Orvane {

ScriptBindingRegistry& ScriptBindingRegistry::Instance() {
    return CSingleton<ScriptBindingRegistry>::Instance();
}

void ScriptBindingRegistry::Register(Binding binding) {
    Add([binding] { LuaVM::Instance().Bind(binding); });
}

void ScriptBindingRegistry::RunPending() {
    // The list is emptied first, so an entry that adds another does not disturb this loop.
    for (const auto& entry : std::exchange(m_entries, {})) {
        entry();
    }
}

}  // namespace Orvane
