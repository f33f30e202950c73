#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/script/State.h"

namespace Script {

enum class Operation { Add, Subtract, Multiply, Divide, Negate, Equal };

/// Enters a class into a state. ClassBinding is its typed face.
class ClassWriter {
public:
    ClassWriter(State& state, const std::type_info& type, const char* name);

    /// The base must be complete: its members are copied. Of several bases, the first to have a name keeps it.
    void AddBase(const std::type_info& type, ClassInfo::Cast up, ClassInfo::Cast down);
    void AddConstructor(std::unique_ptr<Overload> overload);
    void AddMethod(const char* name, std::unique_ptr<Overload> overload);
    void AddOperator(Operation operation, std::unique_ptr<Overload> overload);
    void AddProperty(const char* name, std::unique_ptr<Overload> get, std::unique_ptr<Overload> set);

private:
    /// Pushes the script function if the name is new in this class, and tells whether it is.
    bool AddForm(const std::string& name, std::unique_ptr<Overload> overload, lua_CFunction entry);

    State& m_state;
    lua_State* m_lua;
    ClassInfo& m_info;
    std::map<std::string, Function*> m_functions;
};

/// Pushes a script function that calls the native one.
void PushFunction(lua_State* lua, const Function& function);

/// Pops a value into a global, past any metatable that scripts have given the globals.
void PopGlobal(lua_State* lua, const char* name);

}  // namespace Script
