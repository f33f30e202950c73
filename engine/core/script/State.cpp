#include "engine/core/script/State.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>
#include <string_view>
#include <utility>

#include "engine/core/script/Chunks.h"

namespace Script {
namespace {

/// What the collection after a refused allocation may take beyond the bound, for its own call and the finalisers.
constexpr size_t kCollectionRoom = size_t{1} << 20;

/// Allocates nothing in the state, as it runs unprotected.
std::string ErrorText(lua_State* lua) {
    switch (lua_type(lua, -1)) {
        case LUA_TSTRING:
            return {lua_tostring(lua, -1), lua_objlen(lua, -1)};
        case LUA_TNUMBER: {
            // As Lua writes a number, but without the allocation that its own conversion makes.
            char text[LUAI_MAXNUMBER2STR];
            std::snprintf(text, sizeof text, LUA_NUMBER_FMT, lua_tonumber(lua, -1));
            return text;
        }
        default:
            return std::string("(the error is a ") + luaL_typename(lua, -1) + " value)";
    }
}

int ToIndex(lua_Number number) {
    if (!(number > std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return number < std::numeric_limits<int>::max() ? static_cast<int>(number) : std::numeric_limits<int>::max();
}

/// Lua's own `unpack` takes a range such as (-2^31, 0) for a small one, as its compiler may assume that the count
/// cannot overflow, and writes past the stack. This one counts in 64 bits and otherwise does the same.
int Unpack(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TTABLE);
    const int first = ToIndex(luaL_optnumber(lua, 2, 1));
    const int last = lua_isnoneornil(lua, 3) ? static_cast<int>(lua_objlen(lua, 1)) : ToIndex(luaL_checknumber(lua, 3));
    if (first > last) {
        return 0;
    }
    const std::int64_t count = std::int64_t{last} - first + 1;
    if (count > std::numeric_limits<int>::max() || !lua_checkstack(lua, static_cast<int>(count))) {
        return luaL_error(lua, "too many results to unpack");
    }
    for (std::int64_t index = first; index <= last; ++index) {
        lua_rawgeti(lua, 1, static_cast<int>(index));
    }
    return static_cast<int>(count);
}

/// Lua's own `debug.setlocal`, but for the frames of native functions, which Lua's reaches too: they trust the values
/// they keep there, and a callback that changed them could crash the library function that called it.
int SetLocal(lua_State* lua) {
    const int first = lua_isthread(lua, 1) ? 2 : 1;
    lua_State* thread = first == 2 ? lua_tothread(lua, 1) : lua;
    lua_Debug frame{};
    if (!lua_getstack(thread, luaL_checkint(lua, first), &frame)) {
        return luaL_argerror(lua, first, "level out of range");
    }
    const int local = luaL_checkint(lua, first + 1);
    luaL_checkany(lua, first + 2);
    lua_getinfo(thread, "S", &frame);
    if (frame.what == std::string_view("C")) {
        return luaL_error(lua, "cannot change the values of a native function");
    }
    lua_settop(lua, first + 2);
    if (thread != lua && !lua_checkstack(thread, 1)) {
        return luaL_error(lua, "stack overflow");
    }
    lua_xmove(lua, thread, 1);
    lua_pushstring(lua, lua_setlocal(thread, &frame, local));
    return 1;
}

/// As the auxiliary library's own: an error outside any protected call ends the program, which then tells why.
int Panic(lua_State* lua) {
    std::fprintf(stderr, "PANIC: unprotected error in call to Lua API (%s)\n", lua_tostring(lua, -1));
    return 0;
}

}  // namespace

State::State(ErrorCallback onError)
    : m_lua(NewLua(*this)), m_callOrder(m_lua), m_onError(std::move(onError)), m_boxes(*this) {
    lua_atpanic(m_lua, &Panic);
    luaL_openlibs(m_lua);
    Chunks::ReplaceLoaders(m_lua);
    lua_register(m_lua, "unpack", &Unpack);
    lua_getglobal(m_lua, "debug");
    lua_pushcfunction(m_lua, &SetLocal);
    lua_setfield(m_lua, -2, "setlocal");
    lua_pop(m_lua, 1);
    m_boxes.RenewValuesByKey(m_lua);
}

State::~State() {
    // Closing finishes every box, pinned or not, but for those whose values a script freed without their finaliser.
    Expire();
    // The finalisers that closing runs are script code, and are bounded as that is. Each that fails is passed over.
    ++m_protectedCalls;
    lua_close(m_lua);
    m_boxes.Clear();
}

lua_State* State::NewLua(State& state) {
    lua_State* lua = lua_newstate(&Allocate, &state);
    if (!lua) {
        throw std::bad_alloc();
    }
    return lua;
}

// The allocator's user data is the state, which makes that a place that no script can reach.
void* State::Allocate(void* state, void* block, size_t oldSize, size_t newSize) {
    State& self = *static_cast<State*>(state);
    if (newSize == 0) {
        std::free(block);
        self.m_memoryUsed -= oldSize;
        return nullptr;
    }
    // Lua counts on shrinking to succeed. The sizes it asks for may be near the largest, so nothing here adds them.
    if (newSize > oldSize && self.m_protectedCalls > 0 &&
        (self.m_memoryUsed > self.m_memoryBound || newSize - oldSize > self.m_memoryBound - self.m_memoryUsed)) {
        self.m_memoryRefused = true;
        return nullptr;
    }
    void* moved = std::realloc(block, newSize);
    if (moved) {
        self.m_memoryUsed = self.m_memoryUsed - oldSize + newSize;
    }
    return moved;
}

State& State::Of(lua_State* lua) {
    void* state = nullptr;
    lua_getallocf(lua, &state);
    return *static_cast<State*>(state);
}

int State::RunBody(lua_State* lua) {
    // A debug hook can catch this function and call it again, with any light userdata that a script has found.
    const void* body = lua_touserdata(lua, 1);
    if (!body || body != std::exchange(Of(lua).m_startingBody, nullptr)) {
        return luaL_error(lua, "no protected call is starting");
    }
    lua_settop(lua, 0);
    try {
        const auto* start = static_cast<const ProtectedBody*>(body);
        start->call(lua, start->body);
    } catch (const std::exception& exception) {
        return luaL_error(lua, "%s", exception.what());
    }
    return 0;
}

void State::Protect(void (*call)(lua_State*, void*), void* body) {
    ProtectedBody protectedBody{call, body};
    m_startingBody = &protectedBody;
    ++m_protectedCalls;
    const int status = lua_cpcall(m_lua, &RunBody, &protectedBody);
    --m_protectedCalls;
    m_startingBody = nullptr;
    if (status != 0) {
        ReportError();
    }
    // Lua collects only when it allocates, so garbage that filled the memory would stay and every later allocation
    // fail. Its finalisers are script code, and run protected.
    if (m_protectedCalls == 0 && m_memoryRefused) {
        CollectAfterRefusal();
    }
}

void State::CollectAfterRefusal() {
    // The protected call allocates too, so the collection has a little room beyond the bound. Counted as a call under
    // way, it collects once, whatever is refused in it.
    const size_t bound = std::exchange(m_memoryBound, m_memoryBound + kCollectionRoom);
    ++m_protectedCalls;
    // The second frees the values whose finalisers the first ran.
    Protect([](lua_State* lua) {
        lua_gc(lua, LUA_GCCOLLECT, 0);
        lua_gc(lua, LUA_GCCOLLECT, 0);
    });
    --m_protectedCalls;
    m_memoryBound = bound;
    m_memoryRefused = false;
}

void State::ReportError() {
    const std::string message = ErrorText(m_lua);
    lua_pop(m_lua, 1);
    m_onError(message);
}

int State::Anchor(lua_State* lua) {
    const int slot = m_freeAnchors.empty() ? m_lastAnchor + 1 : m_freeAnchors.back();
    lua_rawseti(lua, LUA_REGISTRYINDEX, slot);
    if (m_freeAnchors.empty()) {
        ++m_lastAnchor;
    } else {
        m_freeAnchors.pop_back();
    }
    return slot;
}

void State::Unanchor(int slot) {
    if (slot <= 0 || !lua_checkstack(m_lua, 1)) {
        return;
    }
    // Setting a key that a script took out would make it anew, which may allocate.
    lua_rawgeti(m_lua, LUA_REGISTRYINDEX, slot);
    const bool taken = lua_isnil(m_lua, -1);
    lua_pop(m_lua, 1);
    if (!taken) {
        lua_pushnil(m_lua);
        lua_rawseti(m_lua, LUA_REGISTRYINDEX, slot);
    }
    m_freeAnchors.push_back(slot);
}

ClassInfo* State::FindClass(const std::type_info& type) {
    const auto found = m_classes.find(&type);
    return found == m_classes.end() ? nullptr : &found->second;
}

}  // namespace Script
