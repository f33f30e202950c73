#pragma once

#include <deque>
#include <functional>
#include <lua.hpp>
#include <string>
#include <unordered_map>

#include "engine/core/base/Handle.h"
#include "engine/core/script/Box.h"
#include "engine/core/script/ClassInfo.h"
#include "engine/core/script/Function.h"

namespace Script {

/// A Lua state with the standard libraries, and everything that the bridge keeps for it.
class State : public Orvane::Trackable {
public:
    using ErrorCallback = std::function<void(const std::string& message)>;

    explicit State(ErrorCallback onError);
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() override;

    /// Works for a coroutine too.
    static State& Of(lua_State* lua);

    lua_State* GetLua() const { return m_lua; }

    /// Runs `body(lua)` on an empty stack frame of its own. An error raised in it ends the body and goes to the
    /// error callback, once. Whatever may run script code, which any allocation may, belongs in such a body.
    template <class Body>
    void Protect(Body body) {
        Protect([](lua_State* lua, void* erased) { (*static_cast<Body*>(erased))(lua); }, &body);
    }

    /// Hands the error on top of the stack to the error callback, and pops it.
    void ReportError();
    void Unref(int reference);

    ClassInfo& AddClass(const std::type_info& type) { return m_classes[&type]; }
    ClassInfo* FindClass(const std::type_info& type);
    Function& AddFunction(std::string name) { return m_functions.emplace_back(std::move(name)); }
    Boxes& GetBoxes() { return m_boxes; }

private:
    struct ProtectedBody {
        void (*call)(lua_State*, void*);
        void* body;
    };

    void Protect(void (*call)(lua_State*, void*), void* body);
    static int RunBody(lua_State* lua);

    lua_State* m_lua;
    ErrorCallback m_onError;
    std::unordered_map<const std::type_info*, ClassInfo> m_classes;
    std::deque<Function> m_functions;
    Boxes m_boxes;
    const ProtectedBody* m_startingBody = nullptr;
};

}  // namespace Script
