#pragma once

#include <list>
#include <lua.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/base/Adoptable.h"
#include "engine/core/script/ClassInfo.h"

namespace Script {

class State;

/// A native object on its way to a script.
struct Instance {
    struct View {
        void* object;
        const std::type_info* type;
    };

    View declared;
    View whole;                   ///< As its most derived class, which need not be bound.
    Orvane::Trackable* tracked;   ///< Null for a class that is not Trackable.
    std::shared_ptr<void> share;  ///< Empty unless the script is to keep the object alive.
};

/// What stands behind the one script value of a native object. The value is pinned against the garbage collector
/// while the program holds the object, so that it keeps its identity and its fields. Boxes live outside the script's
/// memory and the value only names its box: the debug library reaches every metatable, so a script can take the
/// finaliser away and have Lua free the value without it, and can call the finaliser by hand on a value it still has.
class Box final : public Orvane::Trackable::Peer {
public:
    Box(State& state, const ClassInfo& info, void* object, Instance instance);
    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;
    ~Box();

    /// Pushes the object's value, which is made on the first call.
    static void Push(lua_State* lua, Instance instance);
    /// Null for any other kind of value.
    static Box* At(lua_State* lua, int index);
    /// The class, for a value of one: "deleted " for one whose object or box is gone.
    static std::string DescribeAt(lua_State* lua, int index);
    /// Makes the two metatables of a class.
    static void CreateMetatables(lua_State* lua, ClassInfo& info);

    /// The object as one of its bound classes; null if it is not of that class, or is gone.
    void* As(const std::type_info& type) const;
    /// For the object that a call is on. A script that moves many objects a frame calls them in the same order each
    /// time, so each call asks for the memory of the object called after it the time before, to arrive meanwhile.
    void OnCalled();
    std::string Describe() const;
    bool IsShared() const { return m_share != nullptr; }
    /// For a further owner.
    std::shared_ptr<void> Share();

private:
    struct Userdata;

    static Userdata* UserdataAt(lua_State* lua, int index);
    /// For a value whose box a finaliser ended.
    static const ClassInfo* FinishedClassAt(lua_State* lua, int index);
    /// Of the value that a metamethod is on, whether its box exists or ended.
    static const ClassInfo& ClassOf(lua_State* lua);
    static void Finish(lua_State* lua, Userdata& userdata);
    static Box& Self(lua_State* lua);
    static int Index(lua_State* lua);
    static int NewIndex(lua_State* lua);
    static int ToString(lua_State* lua);
    static int Collect(lua_State* lua);

    void OnExpired() override;
    void OnHoldChanged() override;

    /// For an object whose own class was bound after its value, which is on top of the stack, was made.
    void Refine(lua_State* lua, const ClassInfo& info, void* object);

    bool NeedsPin() const;
    void Pin();
    bool IsHeldByPin(lua_State* lua, int value) const;
    void Unpin();
    void ReviewSharedPins();

    State& m_state;
    const ClassInfo* m_info;
    void* m_object;
    void* m_key;
    Orvane::Trackable* m_tracked;
    Orvane::Adoptable* m_adoptable;
    std::shared_ptr<void> m_share;
    int m_pin = LUA_NOREF;
    bool m_hasFields = false;
    /// Where this value is, and where the value, box and object called after this one last time were. Only asked
    /// for, never followed, so an address gone stale costs nothing.
    const void* m_value = nullptr;
    const void* m_nextValue = nullptr;
    const void* m_nextBox = nullptr;
    const void* m_nextObject = nullptr;
};

/// What the boxes of one state share.
struct Boxes {
    std::list<Box> all;
    int valueByKey = LUA_NOREF;  ///< A weak table in the registry.
    /// Nothing tells when the program lets go of a shared object, so these are looked over as the list grows.
    std::vector<Box*> pinnedShared;
    size_t reviewAt = 0;
    Box* lastCalled = nullptr;  ///< Null once that box has ended.

    /// Bound calls under way. A script can end a box by calling its finaliser while a call on its object runs, so
    /// what the box owned is let go only once no call is left.
    int calls = 0;
    std::vector<std::shared_ptr<void>> released;

    void Release(std::shared_ptr<void> share);
    void LetGoOfReleased();
};

/// Counts a bound call for as long as it runs.
class CallScope {
public:
    explicit CallScope(Boxes& boxes) : m_boxes(boxes) { ++m_boxes.calls; }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;
    ~CallScope() {
        if (--m_boxes.calls == 0 && !m_boxes.released.empty()) {
            m_boxes.LetGoOfReleased();
        }
    }

private:
    Boxes& m_boxes;
};

}  // namespace Script
