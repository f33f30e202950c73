#pragma once

#include <list>
#include <lua.hpp>
#include <memory>
#include <vector>

namespace Script {

class Box;
class State;
struct ClassInfo;
struct Instance;

/// The boxes of one state, and what they share: the weak table that finds an object's value by its key, the pins
/// that keep values while the program holds their objects, and what waits for the bound calls under way to end.
class Boxes {
public:
    using Iterator = std::list<Box>::iterator;

    explicit Boxes(State& state);
    Boxes(const Boxes&) = delete;
    Boxes& operator=(const Boxes&) = delete;
    ~Boxes();

    /// Makes the table of values by key, or makes it anew where a script put something else in its place. This
    /// allocates, so it may run a finaliser.
    void RenewValuesByKey(lua_State* lua);
    /// Pushes nil if there is none. Allocates nothing.
    void PushValueOfKey(lua_State* lua, void* key) const;
    /// To the value at the index, unless a script took the table away.
    void SetValueOfKey(lua_State* lua, void* key, int value) const;

    Iterator Add(const ClassInfo& info, void* object, Instance instance);
    void Remove(Iterator box);
    /// Once the state is closed.
    void Clear();

    /// Pins the value of the key if it is the box's, and gives the pin; LUA_NOREF if it is not.
    int Pin(lua_State* lua, Box& box, void* key);
    void Unpin(int pin);
    bool IsHeldByPin(lua_State* lua, int pin, int value) const;
    /// For a shared box that ends while pinned.
    void ForgetSharedPin(const Box& box);

    /// A script can end a box by calling its finaliser while a call on its object runs, so what a box owned is let go
    /// only once no bound call is left.
    void BeginCall() { ++m_calls; }
    void EndCall() {
        if (--m_calls == 0 && !m_released.empty()) {
            LetGoOfReleased();
        }
    }
    void Release(std::shared_ptr<void> share);

private:
    void LetGoOfReleased();
    /// False, with nothing pushed, where a script has put something else in the table's place in the registry.
    bool PushValuesByKey(lua_State* lua) const;
    /// Nothing tells when the program lets go of a shared object, so these are looked over as their list grows.
    void ReviewSharedPins();

    State& m_state;
    std::list<Box> m_all;
    int m_valuesByKey = LUA_NOREF;
    std::vector<Box*> m_pinnedShared;
    size_t m_reviewAt = 0;
    int m_calls = 0;
    std::vector<std::shared_ptr<void>> m_released;
};

/// Counts a bound call for as long as it runs.
class CallScope {
public:
    explicit CallScope(Boxes& boxes) : m_boxes(boxes) { m_boxes.BeginCall(); }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;
    ~CallScope() { m_boxes.EndCall(); }

private:
    Boxes& m_boxes;
};

}  // namespace Script
