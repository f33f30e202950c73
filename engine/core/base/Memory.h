#pragma once

#include <cstddef>

namespace Orvane {

/// The unit in which memory moves between the caches.
inline constexpr std::size_t kCacheLine = 64;

/// Asks for the cache lines that hold `bytes` bytes from `start`, without waiting for them.
inline void Prefetch(const void* start, std::size_t bytes) {
    const auto* first = static_cast<const char*>(start);
    for (std::size_t offset = 0; offset < bytes; offset += kCacheLine) {
        __builtin_prefetch(first + offset);
    }
}

}  // namespace Orvane
