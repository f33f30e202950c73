#pragma once

#include <map>
#include <string>
#include <typeinfo>
#include <vector>

namespace Script {

class Function;

/// What the bridge knows of a bound class.
struct ClassInfo {
    using Cast = void* (*)(void*);

    struct Relative {
        const ClassInfo* info;
        Cast cast;
    };

    struct Property {
        const Function* get = nullptr;
        const Function* set = nullptr;
    };

    std::string name;
    const std::type_info* type = nullptr;
    std::vector<Relative> bases;
    std::vector<Relative> derived;  ///< These casts are checked, and give null for an object of another class.
    std::map<std::string, Property, std::less<>> properties;

    /// Registry references. An object starts with the quick metatable, which indexes the methods directly, and
    /// takes the full one once it has fields or if its class has properties.
    int methods = 0;
    int quickMetatable = 0;
    int fullMetatable = 0;
};

}  // namespace Script
