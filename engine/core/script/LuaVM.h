#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/script/ClassWriter.h"
#include "engine/core/script/Object.h"
#include "engine/core/script/ScriptBindingRegistry.h"

namespace Orvane {

/// The program's one script state. Every operation first runs the bindings that are still queued. A script error is
/// reported once, and the caller goes on without a result; nothing here throws.
class LuaVM {
public:
    static LuaVM& Instance();

    /// Null after Close.
    lua_State* GetState();
    Script::State* GetBridge();

    void RunFile(const std::string& path);
    void RunString(const std::string& text);
    /// Leaves the compiled chunk on the stack if it returns true.
    bool LoadFile(const std::string& path);

    void CallFunction(const std::string& name);
    bool HasFunction(const char* name);
    bool HasStackRoom();

    template <class T>
    void SetGlobal(const char* name, T&& value) {
        Protect([&](lua_State* lua) {
            Script::Push(lua, std::forward<T>(value));
            Script::PopGlobal(lua, name);
        });
    }

    void Bind(ScriptBindingRegistry::Binding binding);

    /// Where errors are shown, besides the log.
    void SetErrorDisplay(Script::State::ErrorCallback display) { m_errorDisplay = std::move(display); }
    void ReportError(const std::string& message);

    /// Frees everything that scripts own. From then on every operation does nothing.
    void Close() { m_state.reset(); }

protected:
    LuaVM();

private:
    static void OnLuaError(const std::string& message);

    template <class Body>
    void Protect(Body body) {
        if (Script::State* state = GetBridge()) {
            state->Protect(body);
        }
    }

    std::unique_ptr<Script::State> m_state;
    Script::State::ErrorCallback m_errorDisplay;
};

/// Calls a global function. The result is nil if the call fails.
template <class... Arguments>
Script::Object CallScriptFunction(const std::string& name, Arguments&&... arguments) {
    return Script::Object::CallGlobal(LuaVM::Instance().GetBridge(), name, std::forward<Arguments>(arguments)...);
}

/// A callable that calls the global function of that name.
std::function<void()> MakeScriptCall(std::string name);

}  // namespace Orvane
