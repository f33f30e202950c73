/*
 * Matches the arguments on the Lua stack to the forms of a native function and runs the first that
 * fits. Checking an object argument also casts it, and the pointers collected on the way go to
 * Invoke. If no form fits, DescribeMismatch writes out what was expected and what came. That text,
 * or the message of a caught exception, ends as a Lua error after the function's name.
 */
#include "engine/core/script/Function.h"

#include "engine/core/script/Box.h"
#include "engine/core/script/State.h"

namespace Script {
namespace {

using Kind = Parameter::Kind;

/// Gives the box of an object argument, so that the call order can learn from it.
bool Fits(lua_State* lua, int index, const Parameter& parameter, void*& object, Box*& box) {
    // The types are compared exactly, without Lua's conversions, so the string "5" does not fit a
    // number and forms for the two can stand side by side.
    switch (parameter.kind) {
        case Kind::Boolean:
            return lua_type(lua, index) == LUA_TBOOLEAN;
        case Kind::Number:
            return lua_type(lua, index) == LUA_TNUMBER;
        case Kind::String:
            return lua_type(lua, index) == LUA_TSTRING;
        case Kind::Anything:
            // An explicit nil fits, a missing argument does not.
            return !lua_isnone(lua, index);
        case Kind::NoArgument:
            return lua_isnone(lua, index);
        case Kind::Object:
        case Kind::ObjectOrNil:
        case Kind::SharedObject:
            break;
    }
    box = Box::At(lua, index);
    object = box ? box->As(*parameter.type) : nullptr;
    if (!object) {
        // Nil or a missing argument fits with a null object. A box of an unrelated class does not.
        return parameter.kind == Kind::ObjectOrNil && lua_isnoneornil(lua, index);
    }
    return parameter.kind != Kind::SharedObject || box->IsShared();
}

/// The receiver is the box of the first argument, if that is an object.
bool Fits(lua_State* lua, std::span<const Parameter> parameters, Overload::Objects& objects, Box*& receiver) {
    // Surplus arguments rule a form out here. Missing ones are left to the parameters: for two
    // numbers, f(1) fails at index 2, which has no type.
    if (static_cast<size_t>(lua_gettop(lua)) > parameters.size()) {
        return false;
    }
    for (size_t i = 0; i < parameters.size(); ++i) {
        Box* box = nullptr;
        // Writes objects[i] for the object kinds alone, so a form may have no more than
        // kMaxParameters parameters.
        if (!Fits(lua, static_cast<int>(i) + 1, parameters[i], objects[i], box)) {
            return false;
        }
        if (i == 0) {
            receiver = box;
        }
    }
    return true;
}

std::string DescribeParameter(lua_State* lua, const Parameter& parameter) {
    switch (parameter.kind) {
        case Kind::Boolean:
            return "boolean";
        case Kind::Number:
            return "number";
        case Kind::String:
            return "string";
        case Kind::Anything:
        case Kind::NoArgument:
            return "value";
        case Kind::Object:
        case Kind::ObjectOrNil:
        case Kind::SharedObject:
            break;
    }
    const ClassInfo* info = State::Of(lua).FindClass(*parameter.type);
    return (info ? info->name : "object") + (parameter.kind == Kind::ObjectOrNil ? " or nil" : "");
}

std::string DescribeArgument(lua_State* lua, int index) {
    return Box::DescribeAt(lua, index);
}

void AppendListed(std::string& list, const std::string& item, const char* separator) {
    list += (list.empty() ? "" : separator) + item;
}

}  // namespace

int Function::Call(lua_State* lua) const {
    State& state = State::Of(lua);
    const CallScope scope(state.GetBoxes());
    std::string problem;
    try {
        if (state.IsExpired()) {
            return luaL_error(lua, "%s: the program is ending", m_name.c_str());
        }
        // Not cleared between forms: positions without an object hold arbitrary values, and Invoke
        // may read just those of its object parameters.
        Overload::Objects objects;
        // The order of adding decides when several forms fit: one that takes anything hides a
        // number form added after it.
        for (const auto& overload : m_overloads) {
            if (Box* receiver = nullptr; Fits(lua, overload->GetParameters(), objects, receiver)) {
                if (receiver) {
                    // Comes before the call, so that the memory it asks for can arrive while the
                    // native code runs.
                    state.GetCallOrder().OnCalled(*receiver);
                }
                return overload->Invoke(lua, objects);
            }
        }
        problem = DescribeMismatch(lua);
    } catch (const std::exception& exception) {
        problem = exception.what();
    }
    // Raised after the handler has ended, from a copy of the message, as the exception is gone by
    // then.
    return luaL_error(lua, "%s: %s", m_name.c_str(), problem.c_str());
}

std::string Function::DescribeMismatch(lua_State* lua) const {
    const bool isMethod = m_name.find(':') != std::string::npos;
    void* self = nullptr;
    Box* box = nullptr;
    // With a wrong object, listing the forms would not help, so only the object is named. This
    // relies on a method having at least one form, and on that form having a first parameter.
    if (isMethod && !Fits(lua, 1, m_overloads.front()->GetParameters().front(), self, box)) {
        return "called on " + DescribeArgument(lua, 1);
    }

    // A method's object is left out of both lists, so they match what the script wrote between the
    // parentheses. Forms for a number and for a string read "expected (number) or (string)".
    const int skipped = isMethod ? 1 : 0;
    std::string forms;
    for (const auto& overload : m_overloads) {
        std::string parameters;
        for (const Parameter& parameter : overload->GetParameters().subspan(skipped)) {
            if (parameter.kind != Kind::NoArgument) {
                AppendListed(parameters, DescribeParameter(lua, parameter), ", ");
            }
        }
        AppendListed(forms, "(" + parameters + ")", " or ");
    }
    std::string arguments;
    for (int index = 1 + skipped; index <= lua_gettop(lua); ++index) {
        AppendListed(arguments, DescribeArgument(lua, index), ", ");
    }
    return "expected " + forms + ", got (" + arguments + ")";
}

}  // namespace Script
