/*
 * Ties native objects to Lua userdata and routes what scripts do with a value back to its object.
 * Push looks the value up by a key, or makes the userdata and its Box together; the metamethods
 * then reach properties, fields and methods through that Box. A change in who holds the object
 * ends in OnHoldChanged, which pins or unpins the value, and the finaliser ends the Box through
 * Finish. The tag in the userdata says whether its iterator may be followed. Allocating in Lua can
 * run a finaliser, so what was looked up before is checked again after it.
 */
#include "engine/core/script/Box.h"

#include <cstddef>
#include <new>
#include <stdexcept>
#include <utility>

#include "engine/core/script/Function.h"
#include "engine/core/script/State.h"

namespace Script {
namespace {

constexpr char kUserdataTag = 0;
constexpr char kFinishedTag = 0;
constexpr int kWorkingSlots = 4;

void* Upcast(const ClassInfo& info, void* object, const std::type_info& type) {
    if (info.type == &type) {
        return object;
    }
    for (const ClassInfo::Relative& base : info.bases) {
        if (void* found = Upcast(*base.info, base.cast(object), type)) {
            return found;
        }
    }
    return nullptr;
}

std::pair<const ClassInfo*, void*> Downcast(const ClassInfo& info, void* object) {
    for (const ClassInfo::Relative& derived : info.derived) {
        if (void* found = derived.cast(object)) {
            return Downcast(*derived.info, found);
        }
    }
    return {&info, object};
}

/// The most derived bound class of the object, and the object as that class.
std::pair<const ClassInfo*, void*> Identify(State& state, const Instance& instance) {
    if (const ClassInfo* whole = state.FindClass(*instance.whole.type)) {
        return {whole, instance.whole.object};
    }
    // When the object's own class is not bound, the search starts at the declared one: an unbound
    // C derived from a bound B, declared as A, comes out as B.
    if (const ClassInfo* declared = state.FindClass(*instance.declared.type)) {
        return Downcast(*declared, instance.declared.object);
    }
    throw std::logic_error("the class of an object is not bound");
}

// The key must not depend on the base class that the object is pushed as, or one object would get
// two values.
void* KeyOf(const Instance& instance) {
    return instance.tracked ? instance.tracked : instance.whole.object;
}

/// A metatable that a script replaced in the registry by anything but a table is not set.
void SetMetatable(lua_State* lua, int index, int metatable) {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, metatable);
    if (lua_istable(lua, -1)) {
        lua_setmetatable(lua, index);
    } else {
        lua_pop(lua, 1);
    }
}

void SetFunction(lua_State* lua, const char* name, lua_CFunction function) {
    lua_pushcfunction(lua, function);
    lua_setfield(lua, -2, name);
}

const ClassInfo::Property* FindProperty(lua_State* lua, const ClassInfo& info) {
    // lua_tostring would turn a number key into a string in place, so other types are turned away
    // first.
    if (lua_type(lua, 2) != LUA_TSTRING) {
        return nullptr;
    }
    const auto found = info.properties.find(std::string_view(lua_tostring(lua, 2)));
    return found == info.properties.end() ? nullptr : &found->second;
}

}  // namespace

/// The memory of an object's script value.
struct Box::Userdata {
    const void* tag = nullptr;  ///< Points to kUserdataTag while the box exists, then to kFinishedTag.
    std::list<Box>::iterator box;
    const ClassInfo* finishedClass = nullptr;  ///< So that a value whose finaliser a script called reads as deleted.
};

const size_t Box::kValueBytes = sizeof(Userdata);

Box::Box(State& state, const ClassInfo& info, void* object, Instance instance)
    : m_state(state),
      m_info(&info),
      m_object(object),
      m_key(KeyOf(instance)),
      m_tracked(instance.tracked),
      m_adoptable(dynamic_cast<Orvane::Adoptable*>(instance.tracked)),
      m_share(std::move(instance.share)) {
    if (!m_tracked) {
        return;
    }
    // An earlier value may still be waiting for the collector.
    if (Peer* earlier = m_tracked->GetPeer()) {
        // This clears the earlier box's link to the object, so that its destructor cannot later
        // take the new peer away.
        earlier->OnExpired();
    }
    m_tracked->SetPeer(this);
}

Box::~Box() {
    Boxes& boxes = m_state.GetBoxes();
    m_state.GetCallOrder().Forget(*this);
    if (m_share && m_pin != LUA_NOREF && !m_state.IsExpired()) {
        boxes.ForgetSharedPin(*this);
    }
    if (m_tracked) {
        // The object forgets this box before it is abandoned, so that it cannot call back into a
        // box half destroyed.
        m_tracked->SetPeer(nullptr);
    }
    if (m_adoptable) {
        m_adoptable->Abandon();
    }
    // Outside a bound call this may destroy the object at once, so it comes after everything that
    // uses it.
    boxes.Release(std::move(m_share));
}

void Box::Push(lua_State* lua, Instance instance) {
    State& state = State::Of(lua);
    Boxes& boxes = state.GetBoxes();
    const auto identity = Identify(state, instance);
    const ClassInfo& info = *identity.first;
    void* key = KeyOf(instance);
    const Orvane::Handle<Orvane::Trackable> tracked = instance.tracked;
    const auto pushKnown = [&] {
        // The handle is empty if a finaliser destroyed the object during an allocation, and the
        // script then gets nil.
        if (instance.tracked && !tracked) {
            lua_pushnil(lua);
            return true;
        }
        boxes.PushValueOfKey(lua, key);
        Box* known = At(lua, -1);
        // The table is in the registry, where a script may have put any value under any key.
        if (known && known->m_key == key && known->m_object && (known->m_tracked || known->m_info == &info)) {
            known->Refine(lua, info, identity.second);
            return true;
        }
        lua_pop(lua, 1);
        return false;
    };

    luaL_checkstack(lua, kWorkingSlots, "too many values");
    boxes.RenewValuesByKey(lua);
    if (pushKnown()) {
        return;
    }
    // The tag starts as null, so until the box exists this reads as no object at all, and without
    // a metatable it has no finaliser.
    auto* userdata = new (lua_newuserdata(lua, sizeof(Userdata))) Userdata;
    const int value = lua_gettop(lua);
    // Allocating may have run a script's finaliser, and that may have done anything.
    if (pushKnown()) {
        return lua_replace(lua, value);
    }

    // From here on nothing allocates in the state, so no script runs until the box is complete.
    Box& box = *(userdata->box = boxes.Add(info, identity.second, std::move(instance)));
    userdata->tag = &kUserdataTag;
    box.m_callLinks.value = userdata;
    SetMetatable(lua, value, info.properties.empty() ? info.quickMetatable : info.fullMetatable);
    // The value must be under its key before the hold is looked at, because Boxes::Pin finds it
    // there.
    boxes.SetValueOfKey(lua, key, value);
    box.OnHoldChanged();
}

void Box::Refine(lua_State* lua, const ClassInfo& info, void* object) {
    if (m_info != &info && Upcast(info, object, *m_info->type)) {
        m_info = &info;
        m_object = object;
        SetMetatable(lua, lua_gettop(lua), info.fullMetatable);
    }
}

Box::Userdata* Box::UserdataAt(lua_State* lua, int index) {
    if (lua_type(lua, index) != LUA_TUSERDATA || lua_objlen(lua, index) != sizeof(Userdata)) {
        return nullptr;
    }
    auto* userdata = static_cast<Userdata*>(lua_touserdata(lua, index));
    return userdata->tag == &kUserdataTag ? userdata : nullptr;
}

Box* Box::At(lua_State* lua, int index) {
    Userdata* userdata = UserdataAt(lua, index);
    return userdata ? &*userdata->box : nullptr;
}

const ClassInfo* Box::FinishedClassAt(lua_State* lua, int index) {
    if (lua_type(lua, index) != LUA_TUSERDATA || lua_objlen(lua, index) != sizeof(Userdata)) {
        return nullptr;
    }
    const auto* userdata = static_cast<const Userdata*>(lua_touserdata(lua, index));
    return userdata->tag == &kFinishedTag ? userdata->finishedClass : nullptr;
}

std::string Box::DescribeAt(lua_State* lua, int index) {
    if (const Box* box = At(lua, index)) {
        return box->Describe();
    }
    const ClassInfo* finished = FinishedClassAt(lua, index);
    return finished ? "deleted " + finished->name : luaL_typename(lua, index);
}

void Box::CreateMetatables(lua_State* lua, ClassInfo& info) {
    // The quick metatable points straight at the methods and saves a call; the full one goes
    // through Index, which properties and script fields need.
    for (int* metatable : {&info.quickMetatable, &info.fullMetatable}) {
        lua_newtable(lua);
        if (metatable == &info.quickMetatable) {
            lua_rawgeti(lua, LUA_REGISTRYINDEX, info.methods);
        } else {
            lua_pushcfunction(lua, &Index);
        }
        lua_setfield(lua, -2, "__index");
        SetFunction(lua, "__newindex", &NewIndex);
        SetFunction(lua, "__tostring", &ToString);
        SetFunction(lua, "__gc", &Collect);
        lua_pushstring(lua, info.name.c_str());
        lua_setfield(lua, -2, "__metatable");
        *metatable = State::Of(lua).Anchor(lua);
    }
}

void* Box::As(const std::type_info& type) const {
    return m_object ? Upcast(*m_info, m_object, type) : nullptr;
}

std::string Box::Describe() const {
    return (m_object ? "" : "deleted ") + m_info->name;
}

std::shared_ptr<void> Box::Share() {
    // The copy comes first so that it counts: use_count goes from 1 to 2, and NeedsPin then asks
    // for a pin if the value has fields.
    std::shared_ptr<void> share = m_share;
    OnHoldChanged();
    return share;
}

Box& Box::Self(lua_State* lua) {
    Box* box = At(lua, 1);
    luaL_argcheck(lua, box, 1, "not an object");
    return *box;  // NOLINT(clang-analyzer-core.uninitialized.UndefReturn)
}

const ClassInfo& Box::ClassOf(lua_State* lua) {
    if (const Box* box = At(lua, 1)) {
        return *box->m_info;
    }
    const ClassInfo* finished = FinishedClassAt(lua, 1);
    luaL_argcheck(lua, finished, 1, "not an object");
    return *finished;  // NOLINT(clang-analyzer-core.uninitialized.UndefReturn)
}

// Properties come before script fields, and those before methods. A field set to nil lets the
// method of that name show again.
int Box::Index(lua_State* lua) {
    const ClassInfo& info = ClassOf(lua);
    const Box* box = At(lua, 1);
    lua_settop(lua, 2);
    if (const ClassInfo::Property* property = FindProperty(lua, info)) {
        lua_settop(lua, 1);
        return property->get->Call(lua);
    }
    // Before its first field the value still has the environment it was created with, which is not
    // its own.
    if (box && box->m_hasFields) {
        lua_getfenv(lua, 1);
        lua_pushvalue(lua, 2);
        lua_rawget(lua, -2);
        if (!lua_isnil(lua, -1)) {
            return 1;
        }
    }
    lua_rawgeti(lua, LUA_REGISTRYINDEX, info.methods);
    if (!lua_istable(lua, -1)) {
        return luaL_error(lua, "the methods of %s are gone", info.name.c_str());
    }
    lua_pushvalue(lua, 2);
    lua_rawget(lua, -2);
    return 1;
}

int Box::NewIndex(lua_State* lua) {
    lua_settop(lua, 3);
    const ClassInfo* info = &ClassOf(lua);
    if (!FindProperty(lua, *info)) {
        if (!At(lua, 1)) {
            return luaL_error(lua, "no field can be set on deleted %s", info->name.c_str());
        }
        if (!Self(lua).m_hasFields) {
            // Making the table may run a finaliser that ends this box or refines its class, so
            // box, class and property are looked up anew afterwards.
            lua_newtable(lua);
            lua_setfenv(lua, 1);
            Box& box = Self(lua);
            SetMetatable(lua, 1, box.m_info->fullMetatable);
            box.m_hasFields = true;
            box.OnHoldChanged();
        }
        info = Self(lua).m_info;
    }

    if (const ClassInfo::Property* property = FindProperty(lua, *info)) {
        if (!property->set) {
            return luaL_error(lua, "%s.%s is read only", info->name.c_str(), lua_tostring(lua, 2));
        }
        lua_remove(lua, 2);
        return property->set->Call(lua);
    }
    lua_getfenv(lua, 1);
    lua_insert(lua, 2);
    lua_rawset(lua, 2);
    return 0;
}

int Box::ToString(lua_State* lua) {
    ClassOf(lua);
    lua_pushfstring(lua, "%s: %p", DescribeAt(lua, 1).c_str(), lua_topointer(lua, 1));
    return 1;
}

int Box::Collect(lua_State* lua) {
    // A finished value yields null here, so finalising it a second time does nothing.
    Userdata* userdata = UserdataAt(lua, 1);
    // A script may call the finaliser itself, or take the pin out of the registry: only a value that its pin still
    // holds is certain to outlive this call, and the closing of the state ends them all.
    State& state = State::Of(lua);
    if (userdata && (state.IsExpired() || !state.GetBoxes().IsHeldByPin(lua, userdata->box->m_pin, 1))) {
        Finish(lua, *userdata);
    }
    return 0;
}

void Box::Finish(lua_State* lua, Userdata& userdata) {
    // Class and tag are written before Remove, which destroys the box and may run the object's
    // destructor; by then the value has to read as deleted.
    userdata.finishedClass = userdata.box->m_info;
    userdata.tag = &kFinishedTag;
    State::Of(lua).GetBoxes().Remove(userdata.box);
}

// The box stays, emptied, until its value is finalised. The pointers are cleared first so that
// NeedsPin does not ask an object that is gone.
void Box::OnExpired() {
    m_object = nullptr;
    m_tracked = nullptr;
    m_adoptable = nullptr;
    OnHoldChanged();
}

void Box::OnHoldChanged() {
    if (m_state.IsExpired()) {
        return;
    }
    // A shared box that no longer needs its pin keeps it until ReviewSharedPins, which also takes
    // it off the list.
    if (NeedsPin()) {
        Pin();
    } else if (!m_share) {
        Unpin();
    }
}

bool Box::NeedsPin() const {
    if (!m_object) {
        return false;
    }
    if (m_share) {
        // Without fields the value can be collected and made again with nothing lost. A count
        // above 1 means an owner besides the box.
        return m_hasFields && m_share.use_count() > 1;
    }
    return !m_adoptable || m_adoptable->IsHeld();
}

void Box::Pin() {
    lua_State* lua = m_state.GetLua();
    // A full stack or a refused pin leaves LUA_NOREF, so the next change of hold tries again.
    if (m_pin == LUA_NOREF && lua_checkstack(lua, kWorkingSlots)) {
        m_pin = m_state.GetBoxes().Pin(lua, *this, m_key);
    }
}

void Box::Unpin() {
    m_state.GetBoxes().Unpin(std::exchange(m_pin, LUA_NOREF));
}

}  // namespace Script
