/*
 * Runs script files, text and global functions in the program's Lua state. Most operations pass a
 * body to Protect, which gets the state from GetBridge and runs the body there. Failed loads are
 * raised as Lua errors inside the body, so they take the same way out as errors in running
 * scripts: through OnLuaError to ReportError, which writes the log and calls the display, if one
 * is set.
 */
#include "engine/core/script/LuaVM.h"

#include "engine/core/base/Singleton.h"
#include "engine/core/log/Log.h"
#include "engine/core/script/Chunks.h"
#include "engine/core/script/Module.h"
#include "engine/platform/files/Files.h"

namespace Orvane {
namespace {

/// Relative to the working directory where it can be, which keeps the names in error messages short.
std::string ScriptPath(std::string_view name) {
    const std::string path = Platform::ContentPath(name);
    // The empty last part adds a separator, so "/app/game" does not match "/app/game2/a.lua", and
    // "/app/game/data/a.lua" becomes "data/a.lua" without a leading slash.
    const std::string folder = Platform::ProgramFolder() / "";
    return path.starts_with(folder) ? path.substr(folder.size()) : path;
}

int CallWithContentPath(lua_State* lua) {
    // Other arguments pass unchanged, so a call without a name keeps its usual meaning, such as
    // standard input for dofile.
    if (lua_type(lua, 1) == LUA_TSTRING) {
        Script::Push(lua, ScriptPath(lua_tostring(lua, 1)));
        lua_replace(lua, 1);
    }
    lua_pushvalue(lua, lua_upvalueindex(1));
    // The wrapped function goes below its arguments, as lua_call expects. The call consumes them
    // all, so what is left on the stack is the results.
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
    return lua_gettop(lua);
}

/// Scripts name their own files as they name any other content.
void TakeContentNames(lua_State* lua, const char* library, std::initializer_list<const char*> functions) {
    lua_getglobal(lua, library);
    for (const char* name : functions) {
        lua_getfield(lua, -1, name);
        // Takes the current function off the stack as its upvalue. Replacing the field later would
        // lose the path handling.
        lua_pushcclosure(lua, &CallWithContentPath, 1);
        lua_setfield(lua, -2, name);
    }
    lua_pop(lua, 1);
}

void RaiseUnlessLoaded(lua_State* lua, int status) {
    if (status != 0) {
        lua_error(lua);
    }
}

}  // namespace

LuaVM& LuaVM::Instance() {
    return CSingleton<LuaVM>::Instance();
}

LuaVM::LuaVM() : m_state(std::make_unique<Script::State>(&OnLuaError)) {
    // Uses m_state directly, because GetState would run the queued bindings before this object is
    // complete.
    TakeContentNames(m_state->GetLua(), "_G", {"dofile", "loadfile"});
    TakeContentNames(m_state->GetLua(), "io", {"open", "lines"});
}

Script::State* LuaVM::GetBridge() {
    ScriptBindingRegistry::Instance().RunPending();
    return m_state.get();
}

lua_State* LuaVM::GetState() {
    Script::State* state = GetBridge();
    return state ? state->GetLua() : nullptr;
}

void LuaVM::RunFile(const std::string& path) {
    Protect([&](lua_State* lua) {
        RaiseUnlessLoaded(lua, Script::Chunks::LoadFile(lua, ScriptPath(path).c_str()));
        lua_call(lua, 0, 0);
    });
}

void LuaVM::RunString(const std::string& text) {
    Protect([&](lua_State* lua) {
        // The text is also the chunk's name, so error messages quote its beginning.
        RaiseUnlessLoaded(lua, Script::Chunks::LoadText(lua, text, text.c_str()));
        lua_call(lua, 0, 0);
    });
}

bool LuaVM::LoadFile(const std::string& path) {
    Script::Object chunk;
    Protect([&](lua_State* lua) {
        RaiseUnlessLoaded(lua, Script::Chunks::LoadFile(lua, ScriptPath(path).c_str()));
        chunk = {lua, -1};
    });
    // The chunk is nil if loading failed or the state is closed. Room is checked first because the
    // push below happens outside Protect.
    if (chunk.IsNil() || !HasStackRoom()) {
        return false;
    }
    chunk.PushOnto(GetState());
    return true;
}

void LuaVM::CallFunction(const std::string& name) {
    Script::Object::CallGlobal(GetBridge(), name);
}

bool LuaVM::HasFunction(const char* name) {
    bool found = false;
    Protect([&](lua_State* lua) {
        // Reading a global can run a metamethod that fails, hence Protect. In that case, or after
        // Close, the answer stays false.
        lua_getglobal(lua, name);
        found = lua_isfunction(lua, -1);
    });
    return found;
}

bool LuaVM::HasStackRoom() {
    lua_State* lua = GetState();
    return lua && lua_checkstack(lua, 1);
}

void LuaVM::Bind(ScriptBindingRegistry::Binding binding) {
    Protect([binding](lua_State* lua) {
        Script::Module module(Script::State::Of(lua));
        binding(module);
    });
}

void LuaVM::ReportError(const std::string& message) {
    Log::Instance().Error("Lua error: " + message);
    if (m_errorDisplay) {
        m_errorDisplay(message);
    }
}

void LuaVM::OnLuaError(const std::string& message) {
    Instance().ReportError(message);
}

std::function<void()> MakeScriptCall(std::string name) {
    // The name is looked up at each call, so the script function may be defined or replaced after
    // this is made.
    return [name = std::move(name)] { LuaVM::Instance().CallFunction(name); };
}

}  // namespace Orvane
