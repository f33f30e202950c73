#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/script/Function.h"
#include "engine/core/script/Object.h"
#include "engine/platform/Numbers.h"

namespace Script {

/// As the last parameter of a bound function: where the script called it from.
struct CallSite {
    std::string source;
    int line = 0;

    static CallSite Of(lua_State* lua);
};

/// How a parameter of type T is checked and read. By default it is a bound object, and nil is refused.
template <class T>
struct Argument {
    static constexpr Parameter kParameter{Parameter::Kind::Object, &typeid(T)};
    static T& Get(lua_State* /*lua*/, int /*index*/, void* object) { return *static_cast<T*>(object); }
};

/// A pointer takes nil too, or a missing argument.
template <class T>
struct Argument<T*> {
    static constexpr Parameter kParameter{Parameter::Kind::ObjectOrNil, &typeid(T)};
    static T* Get(lua_State* /*lua*/, int /*index*/, void* object) { return static_cast<T*>(object); }
};

template <class T>
struct Argument<Orvane::Handle<T>> : Argument<T*> {};

/// Never empty.
template <class T>
struct Argument<std::shared_ptr<T>> {
    static constexpr Parameter kParameter{Parameter::Kind::SharedObject, &typeid(T)};
    static std::shared_ptr<T> Get(lua_State* lua, int index, void* object) {
        return {Box::At(lua, index)->Share(), static_cast<T*>(object)};
    }
};

template <>
struct Argument<bool> {
    static constexpr Parameter kParameter{Parameter::Kind::Boolean};
    static bool Get(lua_State* lua, int index, void* /*object*/) { return lua_toboolean(lua, index) != 0; }
};

/// Signed integers and enumerations saturate. Unsigned ones wrap a negative number, as colours need.
template <Numeric T>
struct Argument<T> {
    static constexpr Parameter kParameter{Parameter::Kind::Number};
    static T Get(lua_State* lua, int index, void* /*object*/) {
        const lua_Number number = lua_tonumber(lua, index);
        if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(number);
        } else if constexpr (std::is_unsigned_v<T>) {
            return number > 0 ? static_cast<T>(std::min<lua_Number>(number, UINT32_MAX))
                              : static_cast<T>(Platform::ToInt(number));
        } else {
            return static_cast<T>(Platform::ToInt(number));
        }
    }
};

template <class T>
concept Textual = std::same_as<T, std::string> || std::same_as<T, std::string_view>;

template <Textual T>
struct Argument<T> {
    static constexpr Parameter kParameter{Parameter::Kind::String};
    static T Get(lua_State* lua, int index, void* /*object*/) {
        return {lua_tostring(lua, index), lua_objlen(lua, index)};
    }
};

template <>
struct Argument<Object> {
    static constexpr Parameter kParameter{Parameter::Kind::Anything};
    static Object Get(lua_State* lua, int index, void* /*object*/) { return {lua, index}; }
};

template <>
struct Argument<CallSite> {
    static constexpr Parameter kParameter{Parameter::Kind::NoArgument};
    static CallSite Get(lua_State* lua, int /*index*/, void* /*object*/) { return CallSite::Of(lua); }
};

inline CallSite CallSite::Of(lua_State* lua) {
    lua_Debug caller{};
    if (!lua_getstack(lua, 1, &caller) || !lua_getinfo(lua, "Sl", &caller)) {
        return {"?", 0};
    }
    return {caller.source, caller.currentline};
}

}  // namespace Script
