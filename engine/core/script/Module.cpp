/*
 * Gathers the overloads of one name into a single script function, which becomes a Lua global when
 * first named.
 */
#include "engine/core/script/Module.h"

namespace Script {

void Module::AddFunction(const char* name, std::unique_ptr<Overload> overload) {
    Script::Function*& function = m_functions[name];
    if (!function) {
        function = &m_state.AddFunction(name);
        PushFunction(m_state.GetLua(), *function);
        PopGlobal(m_state.GetLua(), name);
    }
    function->Add(std::move(overload));
}

}  // namespace Script
