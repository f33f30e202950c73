/*
 * Keeps the boxes in a list and finds their values through a weak table and pins in the Lua
 * registry. RenewValuesByKey has to run before a value can be stored, since the other methods do
 * not make the table. Shares given up during bound calls wait in a queue until the last call ends.
 */
#include "engine/core/script/Boxes.h"

#include <utility>

#include "engine/core/script/Box.h"
#include "engine/core/script/State.h"

namespace Script {

Boxes::Boxes(State& state) : m_state(state) {}

Boxes::~Boxes() = default;

void Boxes::RenewValuesByKey(lua_State* lua) {
    if (PushValuesByKey(lua)) {
        return lua_pop(lua, 1);
    }
    lua_newtable(lua);
    lua_newtable(lua);
    // Weak values let the collector take a userdata that nothing else holds, and its entry goes
    // with it.
    lua_pushliteral(lua, "v");
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);
    if (m_valuesByKey == LUA_NOREF) {
        m_valuesByKey = m_state.Anchor(lua);
    } else {
        lua_rawseti(lua, LUA_REGISTRYINDEX, m_valuesByKey);
    }
}

bool Boxes::PushValuesByKey(lua_State* lua) const {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, m_valuesByKey);
    if (lua_istable(lua, -1)) {
        return true;
    }
    lua_pop(lua, 1);
    return false;
}

void Boxes::PushValueOfKey(lua_State* lua, void* key) const {
    if (!PushValuesByKey(lua)) {
        return lua_pushnil(lua);
    }
    lua_pushlightuserdata(lua, key);
    lua_rawget(lua, -2);
    lua_remove(lua, -2);
}

void Boxes::SetValueOfKey(lua_State* lua, void* key, int value) const {
    if (PushValuesByKey(lua)) {
        lua_pushlightuserdata(lua, key);
        lua_pushvalue(lua, value);
        lua_rawset(lua, -3);
        lua_pop(lua, 1);
    }
}

Boxes::Iterator Boxes::Add(const ClassInfo& info, void* object, Instance instance) {
    // List iterators and addresses stay good when other boxes come and go, which the userdata and
    // m_pinnedShared rely on.
    return m_all.emplace(m_all.end(), m_state, info, object, std::move(instance));
}

void Boxes::Remove(Iterator box) {
    m_all.erase(box);
}

void Boxes::Clear() {
    m_all.clear();
}

int Boxes::Pin(lua_State* lua, Box& box, void* key) {
    PushValueOfKey(lua, key);
    // Another box may have taken over the key, and its value must not be pinned for this one.
    if (Box::At(lua, -1) != &box) {
        lua_pop(lua, 1);
        return LUA_NOREF;
    }
    const int pin = m_state.Anchor(lua);
    if (box.IsShared()) {
        // The review must come before the box is listed: Box::Pin has not stored the pin yet, so
        // the box would look unpinned and be dropped.
        ReviewSharedPins();
        m_pinnedShared.push_back(&box);
    }
    return pin;
}

void Boxes::Unpin(int pin) {
    m_state.Unanchor(pin);
}

bool Boxes::IsHeldByPin(lua_State* lua, int pin, int value) const {
    if (pin == LUA_NOREF) {
        return false;
    }
    lua_rawgeti(lua, LUA_REGISTRYINDEX, pin);
    const bool held = lua_rawequal(lua, -1, value) != 0;
    lua_pop(lua, 1);
    return held;
}

void Boxes::ForgetSharedPin(const Box& box) {
    std::erase(m_pinnedShared, &box);
}

void Boxes::Release(std::shared_ptr<void> share) {
    if (m_calls > 0) {
        m_released.push_back(std::move(share));
    }
    // Otherwise it goes here.
}

void Boxes::LetGoOfReleased() {
    // The destructors that this runs may call in again.
    const auto letGo = std::exchange(m_released, {});
}

void Boxes::ReviewSharedPins() {
    if (m_pinnedShared.size() < m_reviewAt) {
        return;
    }
    std::erase_if(m_pinnedShared, [](Box* box) {
        if (!box->NeedsPin()) {
            box->Unpin();
        }
        return box->m_pin == LUA_NOREF;
    });
    // Doubling makes reviews rarer as the list grows: with 3 left, the next comes once 6 are
    // listed.
    m_reviewAt = 2 * m_pinnedShared.size();
}

}  // namespace Script
