#pragma once

#include <array>
#include <lua.hpp>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

namespace Script {

inline constexpr size_t kMaxParameters = 10;

/// What a native function takes at one position.
struct Parameter {
    enum class Kind { Boolean, Number, String, Anything, Object, ObjectOrNil, SharedObject, NoArgument };

    Kind kind;
    const std::type_info* type = nullptr;  ///< For the three object kinds.
};

/// One form of a function.
class Overload {
public:
    /// The object arguments by position, each already cast to its parameter's class.
    using Objects = std::array<void*, kMaxParameters>;

    explicit Overload(std::span<const Parameter> parameters) : m_parameters(parameters) {}
    virtual ~Overload() = default;

    std::span<const Parameter> GetParameters() const { return m_parameters; }

    /// Runs with arguments that are known to fit, and returns the number of results pushed.
    virtual int Invoke(lua_State* lua, const Objects& objects) const = 0;

private:
    std::span<const Parameter> m_parameters;
};

/// A native function as scripts see it: a name, and the forms among which the arguments choose.
class Function {
public:
    /// A name with a colon is that of a method, whose first parameter is the object.
    explicit Function(std::string name) : m_name(std::move(name)) {}

    void Add(std::unique_ptr<Overload> overload) { m_overloads.push_back(std::move(overload)); }

    /// Calls the first form that fits the stack. Whatever goes wrong becomes a script error under the function's name.
    int Call(lua_State* lua) const;

private:
    std::string DescribeMismatch(lua_State* lua) const;

    std::string m_name;
    std::vector<std::unique_ptr<Overload>> m_overloads;
};

}  // namespace Script
