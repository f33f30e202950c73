#include "engine/core/script/CallOrder.h"

#include "engine/core/base/Memory.h"
#include "engine/core/script/Box.h"

namespace Script {
namespace {

/// Lua's headers are not public, so the distance from the block that it allocates for a value to the value's memory
/// is what tells.
std::ptrdiff_t MeasureValueHeader(lua_State* lua) {
    struct Watch {
        lua_Alloc allocate;
        void* data;
        const void* lastBlock = nullptr;
    } watch{};
    watch.allocate = lua_getallocf(lua, &watch.data);
    lua_setallocf(
        lua,
        [](void* data, void* block, size_t oldSize, size_t newSize) -> void* {
            auto& seen = *static_cast<Watch*>(data);
            void* result = seen.allocate(seen.data, block, oldSize, newSize);
            if (newSize > 0) {
                seen.lastBlock = result;
            }
            return result;
        },
        &watch);
    const void* memory = lua_newuserdata(lua, 1);
    lua_setallocf(lua, watch.allocate, watch.data);
    lua_pop(lua, 1);
    return static_cast<const char*>(memory) - static_cast<const char*>(watch.lastBlock);
}

}  // namespace

CallOrder::CallOrder(lua_State* lua) : m_valueHeader(MeasureValueHeader(lua)) {}

void CallOrder::OnCalled(Box& box) {
    // Calls on one object in a row have nothing to learn, and nothing to ask for.
    if (m_last == &box) {
        return;
    }
    const Links& links = box.m_callLinks;
    if (m_last) {
        Links& last = m_last->m_callLinks;
        last.nextValue = links.value;
        last.nextBox = &box;
        last.nextObject = box.m_object;
    }
    m_last = &box;
    if (links.nextBox) {
        Orvane::Prefetch(static_cast<const char*>(links.nextValue) - m_valueHeader,
                         static_cast<size_t>(m_valueHeader) + Box::kValueBytes);
        Orvane::Prefetch(links.nextBox, sizeof(Box));
        Orvane::Prefetch(links.nextObject, Orvane::kCacheLine);
    }
}

void CallOrder::Forget(const Box& box) {
    if (m_last == &box) {
        m_last = nullptr;
    }
}

}  // namespace Script
