#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/script/ClassWriter.h"
#include "engine/core/script/NativeOverload.h"

namespace Script {

/// Picks one of several functions of a name: `Form<float>(&CCompositionSequence::Rewind)`.
template <class... Parameters>
struct FormPicker {
    template <class Result>
    constexpr auto operator()(Result (*function)(Parameters...)) const {
        return function;
    }
    template <class Result, class Class>
    constexpr auto operator()(Result (Class::*method)(Parameters...)) const {
        return method;
    }
    template <class Result, class Class>
    constexpr auto operator()(Result (Class::*method)(Parameters...) const) const {
        return method;
    }
};

template <class... Parameters>
inline constexpr FormPicker<Parameters...> Form;

/// Declares the members of a class. Wherever a callable is taken it is a member pointer, or a function or lambda
/// without captures that takes the object first. A name given again adds a form, and hides the forms of the bases.
template <class T>
class ClassBinding {
public:
    explicit ClassBinding(ClassWriter writer) : m_writer(std::move(writer)) {}

    /// The script owns what it constructs, unless an Adoptable hands itself to another owner.
    template <class... Parameters>
    ClassBinding& Constructor() {
        return Constructor([](Parameters... arguments) {
            if constexpr (std::derived_from<T, Orvane::Adoptable>) {
                return new T(std::forward<Parameters>(arguments)...);
            } else {
                return std::make_shared<T>(std::forward<Parameters>(arguments)...);
            }
        });
    }

    template <class Factory>
    ClassBinding& Constructor(Factory factory) {
        m_writer.AddConstructor(MakeOverload<T>(factory));
        return *this;
    }

    template <class Callable>
    ClassBinding& Method(const char* name, Callable method) {
        m_writer.AddMethod(name, MakeOverload<T>(method));
        return *this;
    }

    template <class Callable>
    ClassBinding& Operator(Operation operation, Callable callable) {
        m_writer.AddOperator(operation, MakeOverload<T>(callable));
        return *this;
    }

    template <class Getter>
    ClassBinding& ReadOnlyProperty(const char* name, Getter get) {
        m_writer.AddProperty(name, MakeOverload<T>(get), nullptr);
        return *this;
    }

    template <class Getter, class Setter>
    ClassBinding& Property(const char* name, Getter get, Setter set) {
        m_writer.AddProperty(name, MakeOverload<T>(get), MakeOverload<T>(set));
        return *this;
    }

    template <class Value>
    ClassBinding& Property(const char* name, Value T::*member) {
        const auto set = [member](T& object, const Value& value) { object.*member = value; };
        m_writer.AddProperty(name, std::make_unique<NativeOverload<Value T::*, Value&, T&>>(member),
                             std::make_unique<NativeOverload<decltype(set), void, T&, const Value&>>(set));
        return *this;
    }

private:
    ClassWriter m_writer;
};

/// What a binding function declares its classes, functions and values in. Argument.h says how arguments are read,
/// Push.h how results travel. A bound function reports a problem by throwing a std::exception.
class Module {
public:
    explicit Module(State& state) : m_state(state) {}

    /// The bases are those that scripts see, and must be bound already. The class's methods become a global of its
    /// name, unless something else has or later takes that name.
    template <class T, class... Bases>
    ClassBinding<T> Class(const char* name) {
        ClassWriter writer(m_state, typeid(T), name);
        (writer.AddBase(typeid(Bases), &Upcast<T, Bases>, &Downcast<T, Bases>), ...);
        return ClassBinding<T>(std::move(writer));
    }

    /// A name given again adds a form.
    template <class Callable>
    Module& Function(const char* name, Callable function) {
        AddFunction(name, MakeOverload<void>(function));
        return *this;
    }

    template <class T>
    Module& Value(const char* name, T&& value) {
        Push(m_state.GetLua(), std::forward<T>(value));
        PopGlobal(m_state.GetLua(), name);
        return *this;
    }

private:
    template <class T, class Base>
    static void* Upcast(void* object) {
        return static_cast<Base*>(static_cast<T*>(object));
    }

    template <class T, class Base>
    static void* Downcast(void* object) {
        return dynamic_cast<T*>(static_cast<Base*>(object));
    }

    void AddFunction(const char* name, std::unique_ptr<Overload> overload);

    State& m_state;
    std::map<std::string, Script::Function*> m_functions;
};

}  // namespace Script
