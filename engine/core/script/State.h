#pragma once

#include <deque>
#include <functional>
#include <lua.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/base/Handle.h"
#include "engine/core/script/Box.h"
#include "engine/core/script/Boxes.h"
#include "engine/core/script/CallOrder.h"
#include "engine/core/script/ClassInfo.h"
#include "engine/core/script/Function.h"

namespace Script {

/// A Lua state with the standard libraries, and everything that the bridge keeps for it.
class State : public Orvane::Trackable {
public:
    using ErrorCallback = std::function<void(const std::string& message)>;

    /// The most memory that the scripts of a state may take, far above what the game needs.
    static constexpr size_t kMemoryBound = size_t{1} << 30;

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
    /// Pops the value on top of the stack into a slot of the registry, which it returns. The slots are numbered here:
    /// Lua's own references keep the list of free ones in the registry, where a script can write anything.
    int Anchor(lua_State* lua);
    /// Allocates nothing.
    void Unanchor(int slot);

    ClassInfo& AddClass(const std::type_info& type) { return m_classes[&type]; }
    ClassInfo* FindClass(const std::type_info& type);
    Function& AddFunction(std::string name) { return m_functions.emplace_back(std::move(name)); }
    Boxes& GetBoxes() { return m_boxes; }
    CallOrder& GetCallOrder() { return m_callOrder; }

    size_t GetMemoryUsed() const { return m_memoryUsed; }
    size_t GetMemoryBound() const { return m_memoryBound; }
    /// Past the bound an allocation fails, as Lua's "not enough memory" error. Tests lower it to reach it cheaply.
    void SetMemoryBound(size_t bound) { m_memoryBound = bound; }

private:
    struct ProtectedBody {
        void (*call)(lua_State*, void*);
        void* body;
    };

    void Protect(void (*call)(lua_State*, void*), void* body);
    static int RunBody(lua_State* lua);
    static lua_State* NewLua(State& state);
    static void* Allocate(void* state, void* block, size_t oldSize, size_t newSize);
    void CollectAfterRefusal();

    /// Only scripts are bounded: an allocation outside a protected call has no handler for the error.
    size_t m_memoryUsed = 0;
    size_t m_memoryBound = kMemoryBound;
    int m_protectedCalls = 0;
    bool m_memoryRefused = false;
    int m_lastAnchor = 0;
    std::vector<int> m_freeAnchors;
    lua_State* m_lua;
    CallOrder m_callOrder;
    ErrorCallback m_onError;
    std::unordered_map<const std::type_info*, ClassInfo> m_classes;
    std::deque<Function> m_functions;
    Boxes m_boxes;
    const ProtectedBody* m_startingBody = nullptr;
};

}  // namespace Script
