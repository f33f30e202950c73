/*
 * Turns a C++ callable into an overload that scripts can call. The MakeOverload forms deduce the
 * result and parameters from a function, method or captureless lambda; the class then reads the
 * arguments from the Lua stack, invokes the callable and pushes its result. For a method the
 * object comes first, as a Self&.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/script/Argument.h"

namespace Script {

/// A form of a function whose parameters and result are deduced from a C++ callable.
template <class Callable, class Result, class... Parameters>
class NativeOverload final : public Overload {
public:
    explicit NativeOverload(Callable callable) : Overload(kParameters), m_callable(std::move(callable)) {}

    int Invoke(lua_State* lua, const Objects& objects) const override {
        return Invoke(lua, objects, std::index_sequence_for<Parameters...>());
    }

private:
    static_assert(sizeof...(Parameters) <= kMaxParameters);
    static constexpr std::array<Parameter, sizeof...(Parameters)> kParameters{
        Argument<std::remove_cvref_t<Parameters>>::kParameter...};

    template <size_t... I>
    int Invoke(lua_State* lua, [[maybe_unused]] const Objects& objects, std::index_sequence<I...> /*places*/) const {
        const auto call = [&]() -> Result {
            return std::invoke(m_callable, Argument<std::remove_cvref_t<Parameters>>::Get(lua, I + 1, objects[I])...);
        };
        if constexpr (std::is_void_v<Result>) {
            call();
            return 0;
        } else {
            Push(lua, call());
            return 1;
        }
    }

    Callable m_callable;
};

template <class Self, class Result, class... Parameters>
std::unique_ptr<Overload> MakeOverload(Result (*function)(Parameters...)) {
    return std::unique_ptr<Overload>(new NativeOverload<decltype(function), Result, Parameters...>(function));
}

/// The method may come from any base of Self, bound or not.
template <class Self, class Class, class Result, class... Parameters>
std::unique_ptr<Overload> MakeOverload(Result (Class::*method)(Parameters...)) {
    // Self, not Class: the object is read as the bound type, and std::invoke reaches the base from
    // it.
    return std::unique_ptr<Overload>(new NativeOverload<decltype(method), Result, Self&, Parameters...>(method));
}

template <class Self, class Class, class Result, class... Parameters>
std::unique_ptr<Overload> MakeOverload(Result (Class::*method)(Parameters...) const) {
    return std::unique_ptr<Overload>(new NativeOverload<decltype(method), Result, Self&, Parameters...>(method));
}

template <class Self, class Lambda>
requires std::is_class_v<Lambda> std::unique_ptr<Overload> MakeOverload(Lambda lambda) {
    // The plus turns the lambda into a function pointer, so one with captures does not compile.
    return MakeOverload<Self>(+lambda);
}

}  // namespace Script
