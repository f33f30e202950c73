#pragma once

#include <lua.hpp>
#include <memory>
#include <string>

#include "engine/core/base/Adoptable.h"
#include "engine/core/script/CallOrder.h"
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

    /// The memory of a value.
    static const size_t kValueBytes;

    /// The object as one of its bound classes; null if it is not of that class, or is gone.
    void* As(const std::type_info& type) const;
    std::string Describe() const;
    bool IsShared() const { return m_share != nullptr; }
    /// For a further owner.
    std::shared_ptr<void> Share();

private:
    friend class Boxes;
    friend class CallOrder;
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
    void Unpin();

    State& m_state;
    const ClassInfo* m_info;
    void* m_object;
    void* m_key;
    Orvane::Trackable* m_tracked;
    Orvane::Adoptable* m_adoptable;
    std::shared_ptr<void> m_share;
    int m_pin = LUA_NOREF;
    bool m_hasFields = false;
    CallOrder::Links m_callLinks;
};

}  // namespace Script
