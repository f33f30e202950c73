#pragma once

#include <string>
#include <utility>

#include "engine/core/notifications/InvocationArg.h"
#include "engine/core/script/LuaVM.h"

namespace Orvane {

/// Calls a method of a script object by its name or, without an object, a global function.
template <class T>
class CScriptInvocationArg : public CInvocationArg<T> {
public:
    explicit CScriptInvocationArg(std::string function, Script::Object object = {})
        : m_function(std::move(function)), m_object(std::move(object)) {}

    void Invoke(T argument) override {
        if (m_object.IsNil()) {
            CallScriptFunction(m_function, argument);
        } else {
            m_object.CallMethod(m_function, argument);
        }
    }

private:
    std::string m_function;
    Script::Object m_object;
};

}  // namespace Orvane
