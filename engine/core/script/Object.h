#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/script/Push.h"
#include "engine/core/script/State.h"

namespace Script {

/// Any script value, kept alive from native code. It may outlive its state, and is then nil and does nothing.
class Object {
public:
    /// A nil that belongs to no state.
    Object() = default;
    /// A nil of that state: calling a method on it is a script error.
    explicit Object(State& state) : m_state(&state) {}
    Object(lua_State* lua, int index);

    bool IsNil() const { return !m_state || !m_reference; }
    /// Nothing unless the value is of that very type.
    std::optional<double> AsNumber() const;
    std::optional<std::string> AsString() const;

    /// Calls `object:name(arguments...)`. A script error is reported, and gives nil.
    template <class... Arguments>
    Object CallMethod(const std::string& name, Arguments&&... arguments) const {
        return Call(m_state, this, name, std::forward<Arguments>(arguments)...);
    }

    /// The same for a global function.
    template <class... Arguments>
    static Object CallGlobal(State* state, const std::string& name, Arguments&&... arguments) {
        return Call(state, nullptr, name, std::forward<Arguments>(arguments)...);
    }

    void PushOnto(lua_State* lua) const;

private:
    class Reference;

    template <class... Arguments>
    static Object Call(State* state, const Object* self, const std::string& name, Arguments&&... arguments) {
        if (!state) {
            return {};
        }
        Object result(*state);
        state->Protect([&](lua_State* lua) {
            (Push(lua, std::forward<Arguments>(arguments)), ...);
            result = CallWithStack(lua, self, name);
        });
        return result;
    }

    /// Everything on the stack is an argument.
    static Object CallWithStack(lua_State* lua, const Object* self, const std::string& name);

    Orvane::Handle<State> m_state;
    std::shared_ptr<const Reference> m_reference;
};

}  // namespace Script
