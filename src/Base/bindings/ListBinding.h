/*
 * Registers a vector type under a given name, and returns the binding so that a caller can add to
 * it.
 */
#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/script/Module.h"

/// A list that scripts index from 0. An index outside it is a script error.
template <class T>
Script::ClassBinding<std::vector<T>> BindList(Script::Module& module, const char* name) {
    using List = std::vector<T>;
    // Shared by get and erase, so both check alike. With three items, 0 to 2 pass, while -1 and 3
    // throw.
    static constexpr auto kPlace = [](List& list, int index) {
        if (index < 0 || index >= std::ssize(list)) {
            throw std::out_of_range("the index is outside the list");
        }
        return list.begin() + index;
    };
    // The explicit return type makes get hand out a copy of the item, not a reference that a later
    // push_back could leave dangling.
    return module.Class<List>(name)
        .Method("push_back", [](List& list, const T& item) { list.push_back(item); })
        .Method("get", [](List& list, int index) -> T { return *kPlace(list, index); })
        .Method("size", [](const List& list) { return list.size(); })
        .Method("erase", [](List& list, int index) { list.erase(kPlace(list, index)); });
}
