#pragma once

#include <cstddef>
#include <lua.hpp>

namespace Script {

class Box;

/// A script that moves many objects a frame calls them in the same order each time, so each bound call asks for the
/// memory of the object that was called after it the time before, to arrive meanwhile. Addresses are only asked for,
/// never followed, so one gone stale costs nothing.
class CallOrder {
public:
    /// What a box keeps for it: where its value is, and where the value, box and object called after it were.
    struct Links {
        const void* value = nullptr;
        const void* nextValue = nullptr;
        const void* nextBox = nullptr;
        const void* nextObject = nullptr;
    };

    /// Measures the header that Lua keeps before a value's memory, where it looks first. Call it before any script
    /// runs, as it swaps the allocator for a moment.
    explicit CallOrder(lua_State* lua);

    /// For the box that a bound call was chosen for, once.
    void OnCalled(Box& box);
    /// For a box that ends.
    void Forget(const Box& box);

private:
    std::ptrdiff_t m_valueHeader;
    Box* m_last = nullptr;
};

}  // namespace Script
