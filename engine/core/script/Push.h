#pragma once

#include <concepts>
#include <lua.hpp>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/core/base/Pointer.h"
#include "engine/core/script/Box.h"

namespace Script {

template <class T>
concept Tracked = std::derived_from<T, Orvane::Trackable>;

template <class T>
concept Numeric = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&!std::same_as<T, bool>;

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;

template <template <class...> class Template, class... Arguments>
inline constexpr bool kIsA<Template<Arguments...>, Template> = true;

template <class T>
void PushObject(lua_State* lua, T* object, std::shared_ptr<void> share) {
    if (!object) {
        return lua_pushnil(lua);
    }
    Instance instance{{object, &typeid(T)}, {object, &typeid(T)}, nullptr, std::move(share)};
    if constexpr (std::is_polymorphic_v<T>) {
        instance.whole = {dynamic_cast<void*>(object), &typeid(*object)};
    }
    if constexpr (Tracked<T>) {
        instance.tracked = object;
    }
    if constexpr (std::derived_from<T, Orvane::CRefCounter>) {
        if (object->IsOwnedByCount()) {
            instance.share = std::make_shared<Orvane::CPointer<Orvane::CRefCounter>>(object);
        }
    }
    Box::Push(lua, std::move(instance));
}

/// Pushes one value. How an object travels follows from its C++ form:
/// - a pointer, Handle or non-const reference to a Trackable: weakly, as the object itself;
/// - a shared_ptr, or a pointer to what a count owns: the script shares the ownership;
/// - a unique_ptr to an Adoptable: the script owns it until the program takes it over;
/// - anything else: as a copy.
template <class Value>
void Push(lua_State* lua, Value&& value) {
    using T = std::remove_cvref_t<Value>;
    if constexpr (std::same_as<T, bool>) {
        lua_pushboolean(lua, value);
    } else if constexpr (Numeric<T>) {
        lua_pushnumber(lua, static_cast<lua_Number>(value));
    } else if constexpr (std::convertible_to<T, std::string_view> || std::is_array_v<T>) {
        // A copy, as a finaliser that the push runs could change the text.
        const std::string text(value);  // NOLINT(performance-unnecessary-copy-initialization)
        lua_pushlstring(lua, text.data(), text.size());
    } else if constexpr (requires { value.PushOnto(lua); }) {
        value.PushOnto(lua);
    } else if constexpr (kIsA<T, std::optional>) {
        value ? Push(lua, *std::forward<Value>(value)) : lua_pushnil(lua);
    } else if constexpr (kIsA<T, std::shared_ptr>) {
        PushObject(lua, value.get(), value);
    } else if constexpr (kIsA<T, std::unique_ptr>) {
        static_assert(std::derived_from<typename T::element_type, Orvane::Adoptable>);
        PushObject(lua, value.release(), nullptr);
    } else if constexpr (kIsA<T, Orvane::Handle> || kIsA<T, Orvane::CPointer>) {
        PushObject(lua, value.Get(), nullptr);
    } else if constexpr (std::is_pointer_v<T>) {
        static_assert(Tracked<std::remove_pointer_t<T>>, "a script could keep this pointer past its object");
        PushObject(lua, value, nullptr);
    } else if constexpr (Tracked<T> && std::same_as<Value, T&>) {
        PushObject(lua, &value, nullptr);
    } else {
        Push(lua, std::make_shared<T>(std::forward<Value>(value)));
    }
}

}  // namespace Script
