/*
 * Keeps a Lua value reachable from native code by anchoring it in a registry slot, and reads,
 * pushes or calls it from there. Copies of an Object share one Reference, and the last to go frees
 * the slot. Script calls come through Object::Call, whose protected body pushes the arguments
 * first, so an error raised here ends that body and is reported.
 */
#include "engine/core/script/Object.h"

namespace Script {

class Object::Reference {
public:
    Reference(lua_State* lua, int index) : m_state(&State::Of(lua)) {
        // Anchor pops what it stores, so it is given a copy and the caller's value stays in place.
        lua_pushvalue(lua, index);
        m_number = m_state->Anchor(lua);
    }
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;
    ~Reference() {
        // Null once the state is gone, and the slot went with it.
        if (m_state) {
            m_state->Unanchor(m_number);
        }
    }

    void PushOnto(lua_State* lua) const { lua_rawgeti(lua, LUA_REGISTRYINDEX, m_number); }

    /// What `read` makes of the value, if it is of the type.
    template <class Result, class Read>
    std::optional<Result> As(int type, Read read) const {
        lua_State* lua = m_state->GetLua();
        std::optional<Result> result;
        if (lua_checkstack(lua, 1)) {
            PushOnto(lua);
            // Tested before reading, since lua_tostring would also accept a number and convert it.
            if (lua_type(lua, -1) == type) {
                result = read(lua);
            }
            lua_pop(lua, 1);
        }
        return result;
    }

private:
    Orvane::Handle<State> m_state;
    int m_number;
};

Object::Object(lua_State* lua, int index) : m_state(&State::Of(lua)) {
    if (!lua_isnoneornil(lua, index)) {
        m_reference = std::make_shared<Reference>(lua, index);
    }
}

std::optional<double> Object::AsNumber() const {
    const auto read = [](lua_State* lua) { return lua_tonumber(lua, -1); };
    return IsNil() ? std::nullopt : m_reference->As<double>(LUA_TNUMBER, read);
}

std::optional<std::string> Object::AsString() const {
    const auto read = [](lua_State* lua) { return std::string(lua_tostring(lua, -1), lua_objlen(lua, -1)); };
    return IsNil() ? std::nullopt : m_reference->As<std::string>(LUA_TSTRING, read);
}

void Object::PushOnto(lua_State* lua) const {
    IsNil() ? lua_pushnil(lua) : m_reference->PushOnto(lua);
}

Object Object::CallWithStack(lua_State* lua, const Object* self, const std::string& name) {
    if (self) {
        if (self->IsNil()) {
            luaL_error(lua, "attempt to index a nil value (calling method '%s')", name.c_str());
        }
        self->PushOnto(lua);
        lua_insert(lua, 1);
    }
    lua_getfield(lua, self ? 1 : LUA_GLOBALSINDEX, name.c_str());
    if (lua_isnil(lua, -1)) {
        luaL_error(lua, "attempt to call a nil value (%s '%s')", self ? "method" : "global", name.c_str());
    }
    // The function goes below its arguments. With self and two arguments the top is then 4, so
    // lua_call passes 3.
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, 1);
    return {lua, -1};
}

}  // namespace Script
