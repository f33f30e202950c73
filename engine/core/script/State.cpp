#include "engine/core/script/State.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <new>

namespace Script {
namespace {

struct ProtectedBody {
    void (*call)(lua_State*, void*);
    void* body;
};

int RunBody(lua_State* lua) {
    // A debug hook could catch this function and call it again, but could not make the light userdata.
    luaL_checktype(lua, 1, LUA_TLIGHTUSERDATA);
    const auto* body = static_cast<const ProtectedBody*>(lua_touserdata(lua, 1));
    lua_settop(lua, 0);
    try {
        body->call(lua, body->body);
    } catch (const std::exception& exception) {
        return luaL_error(lua, "%s", exception.what());
    }
    return 0;
}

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

/// Lua's own `debug.setmetatable`, but for the program's objects: a box lives inside its object's value until the
/// value's finaliser ends it, so that finaliser must stay.
int SetMetatable(lua_State* lua) {
    const int kind = lua_type(lua, 2);
    luaL_argcheck(lua, kind == LUA_TNIL || kind == LUA_TTABLE, 2, "nil or table expected");
    if (const Box* box = Box::At(lua, 1)) {
        return luaL_error(lua, "cannot change the metatable of %s", box->Describe().c_str());
    }
    lua_settop(lua, 2);
    lua_pushboolean(lua, lua_setmetatable(lua, 1));
    return 1;
}

}  // namespace

State::State(ErrorCallback onError) : m_lua(luaL_newstate()), m_onError(std::move(onError)) {
    if (!m_lua) {
        throw std::bad_alloc();
    }
    // The standard allocator ignores its user data, which makes that a place that no script can reach.
    lua_setallocf(m_lua, lua_getallocf(m_lua, nullptr), this);
    luaL_openlibs(m_lua);
    lua_register(m_lua, "unpack", &Unpack);
    lua_getglobal(m_lua, "debug");
    lua_pushcfunction(m_lua, &SetMetatable);
    lua_setfield(m_lua, -2, "setmetatable");
    lua_pop(m_lua, 1);

    lua_newtable(m_lua);
    lua_newtable(m_lua);
    lua_pushliteral(m_lua, "v");
    lua_setfield(m_lua, -2, "__mode");
    lua_setmetatable(m_lua, -2);
    m_boxes.valueByKey = luaL_ref(m_lua, LUA_REGISTRYINDEX);
}

State::~State() {
    // Closing finishes every box, pinned or not.
    Expire();
    lua_close(m_lua);
}

State& State::Of(lua_State* lua) {
    void* state = nullptr;
    lua_getallocf(lua, &state);
    return *static_cast<State*>(state);
}

void State::Protect(void (*call)(lua_State*, void*), void* body) {
    ProtectedBody protectedBody{call, body};
    if (lua_cpcall(m_lua, &RunBody, &protectedBody) != 0) {
        ReportError();
    }
}

void State::ReportError() {
    const std::string message = ErrorText(m_lua);
    lua_pop(m_lua, 1);
    m_onError(message);
}

void State::Unref(int reference) {
    if (lua_checkstack(m_lua, 1)) {
        luaL_unref(m_lua, LUA_REGISTRYINDEX, reference);
    }
}

ClassInfo* State::FindClass(const std::type_info& type) {
    const auto found = m_classes.find(&type);
    return found == m_classes.end() ? nullptr : &found->second;
}

}  // namespace Script
