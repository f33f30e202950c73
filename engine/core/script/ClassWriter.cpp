/*
 * Builds the Lua side of one native class: a table of methods, which is also the global that
 * scripts name, and the metatables of its objects. Methods, constructors and operators pass
 * through AddForm, which gathers the overloads of one name in one Function and makes a Lua closure
 * for the first of them. Later overloads reach scripts through that same closure, as it holds the
 * Function's address. Properties skip this and go into the ClassInfo. A failed table lookup leaves
 * the stack as it was, and the entry is skipped.
 */
#include "engine/core/script/ClassWriter.h"

#include <stdexcept>

namespace Script {
namespace {

// In the order of Operation, whose value is the index here: Negate is 4, which gives "__unm".
constexpr std::array kMetamethods{"__add", "__sub", "__mul", "__div", "__unm", "__eq"};

/// Lua's debug library does not reach the upvalues of native functions.
int CallFunction(lua_State* lua) {
    return static_cast<const Function*>(lua_touserdata(lua, lua_upvalueindex(1)))->Call(lua);
}

/// The first argument of a call through a table is that table.
int CallConstructor(lua_State* lua) {
    // Makes sure that there is an argument to remove, as a script can fetch this function from the
    // metatable and call it with none.
    luaL_checkany(lua, 1);
    lua_remove(lua, 1);
    return CallFunction(lua);
}

/// Lua passes the operand of a unary operator twice.
int CallUnary(lua_State* lua) {
    // A form with one parameter would not fit two arguments, so the copy has to go.
    lua_settop(lua, 1);
    return CallFunction(lua);
}

void PushEntry(lua_State* lua, const Function& function, lua_CFunction entry) {
    // The closure keeps an address, not a copy, so the Function must stay in place for as long as
    // scripts can call it.
    lua_pushlightuserdata(lua, const_cast<Function*>(&function));
    lua_pushcclosure(lua, entry, 1);
}

/// Bindings may come after scripts have run, and a script may have replaced a table of a class in the registry.
bool PushTable(lua_State* lua, int reference) {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, reference);
    if (lua_istable(lua, -1)) {
        return true;
    }
    lua_pop(lua, 1);
    return false;
}

/// Stores the value on top of the stack, and leaves it there.
void StoreIn(lua_State* lua, int tableReference, const char* key) {
    if (PushTable(lua, tableReference)) {
        lua_pushvalue(lua, -2);
        lua_setfield(lua, -2, key);
        lua_pop(lua, 1);
    }
}

void CopyMissingEntries(lua_State* lua, int fromReference, int toReference) {
    if (!PushTable(lua, toReference)) {
        return;
    }
    const int to = lua_gettop(lua);
    if (!PushTable(lua, fromReference)) {
        return lua_pop(lua, 1);
    }
    const int from = lua_gettop(lua);
    const int key = from + 1;
    const int value = from + 2;
    // Each round ends by cutting the stack back to the key, which is what lua_next needs to go on.
    for (lua_pushnil(lua); lua_next(lua, from); lua_settop(lua, key)) {
        lua_pushvalue(lua, key);
        // Names that the target already has are left alone, which is how the first base wins.
        lua_rawget(lua, to);
        if (lua_isnil(lua, -1)) {
            lua_pushvalue(lua, key);
            lua_pushvalue(lua, value);
            lua_rawset(lua, to);
        }
    }
    lua_settop(lua, to - 1);
}

bool IsGlobalFree(lua_State* lua, const char* name) {
    // Raw access, so that a metatable on the globals that raises an error for unknown names is not
    // triggered.
    lua_pushstring(lua, name);
    lua_rawget(lua, LUA_GLOBALSINDEX);
    const bool isFree = lua_isnil(lua, -1);
    lua_pop(lua, 1);
    return isFree;
}

}  // namespace

void PushFunction(lua_State* lua, const Function& function) {
    PushEntry(lua, function, &CallFunction);
}

void PopGlobal(lua_State* lua, const char* name) {
    lua_pushstring(lua, name);
    lua_insert(lua, -2);
    lua_rawset(lua, LUA_GLOBALSINDEX);
}

ClassWriter::ClassWriter(State& state, const std::type_info& type, const char* name)
    : m_state(state), m_lua(state.GetLua()), m_info(state.AddClass(type)) {
    m_info.name = name;
    m_info.type = &type;
    lua_newtable(m_lua);
    // A global that is already taken stays as it is. The class is bound all the same, but its
    // table is then not reachable by this name.
    if (IsGlobalFree(m_lua, name)) {
        lua_pushvalue(m_lua, -1);
        PopGlobal(m_lua, name);
    }
    // Must come before the metatables are made, as the quick one indexes this table.
    m_info.methods = m_state.Anchor(m_lua);
    Box::CreateMetatables(m_lua, m_info);
}

void ClassWriter::AddBase(const std::type_info& type, ClassInfo::Cast up, ClassInfo::Cast down) {
    ClassInfo* base = m_state.FindClass(type);
    if (!base) {
        throw std::logic_error("a base of " + m_info.name + " is not bound yet");
    }
    m_info.bases.push_back({base, up});
    base->derived.push_back({&m_info, down});
    // The map's insert does not overwrite, so properties follow the same rule as methods. Both are
    // copied now: members that the base gains later do not reach this class.
    m_info.properties.insert(base->properties.begin(), base->properties.end());
    CopyMissingEntries(m_lua, base->methods, m_info.methods);
}

void ClassWriter::AddConstructor(std::unique_ptr<Overload> overload) {
    if (AddForm(m_info.name, std::move(overload), &CallConstructor)) {
        if (!PushTable(m_lua, m_info.methods)) {
            return lua_pop(m_lua, 1);
        }
        lua_newtable(m_lua);
        // The stack holds the function, the methods table and the new metatable, so -3 is the
        // function. The last pop removes the first two.
        lua_pushvalue(m_lua, -3);
        lua_setfield(m_lua, -2, "__call");
        lua_setmetatable(m_lua, -2);
        lua_pop(m_lua, 2);
    }
}

void ClassWriter::AddMethod(const char* name, std::unique_ptr<Overload> overload) {
    if (AddForm(m_info.name + ":" + name, std::move(overload), &CallFunction)) {
        StoreIn(m_lua, m_info.methods, name);
        lua_pop(m_lua, 1);
    }
}

void ClassWriter::AddOperator(Operation operation, std::unique_ptr<Overload> overload) {
    const char* name = kMetamethods.at(static_cast<size_t>(operation));
    const lua_CFunction entry = operation == Operation::Negate ? &CallUnary : &CallFunction;
    if (AddForm(m_info.name + "." + name, std::move(overload), entry)) {
        // An object may change from the quick to the full metatable, so an operator has to be in
        // both.
        StoreIn(m_lua, m_info.quickMetatable, name);
        StoreIn(m_lua, m_info.fullMetatable, name);
        lua_pop(m_lua, 1);
    }
}

void ClassWriter::AddProperty(const char* name, std::unique_ptr<Overload> get, std::unique_ptr<Overload> set) {
    const auto accessor = [&](std::unique_ptr<Overload> overload) {
        // Getter and setter are separate Functions under one name, such as "Vec.x", so errors in
        // either name the property. Without a setter the second pointer is null.
        Function& function = m_state.AddFunction(m_info.name + "." + name);
        function.Add(std::move(overload));
        return &function;
    };
    m_info.properties[name] = {accessor(std::move(get)), set ? accessor(std::move(set)) : nullptr};
}

bool ClassWriter::AddForm(const std::string& name, std::unique_ptr<Overload> overload, lua_CFunction entry) {
    // The names keep the kinds apart: "Vec" is a constructor, "Vec:move" a method and "Vec.__add"
    // an operator. A second AddMethod for "move" finds its entry, adds its form and pushes
    // nothing, so callers pop only on true.
    const auto [place, isNew] = m_functions.try_emplace(name);
    if (isNew) {
        place->second = &m_state.AddFunction(name);
        PushEntry(m_lua, *place->second, entry);
    }
    place->second->Add(std::move(overload));
    return isNew;
}

}  // namespace Script
