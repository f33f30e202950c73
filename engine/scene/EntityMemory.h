#pragma once

#include <cstddef>

namespace QuorFramework {

/// Where entities live. Scenes make and delete them by the thousand; from the general heap they would land in whatever
/// holes earlier scenes left, scattered over it, and every pass over them would wait on memory. Here each size of
/// entity has blocks of its own, and the place freed last is the next one used, so a scene's entities stay close
/// together whatever came before. The blocks are kept for the next scene, never given back. Every place starts on a
/// cache line, so that the fields an entity puts first share one.
///
/// For the main thread only, as entities are. Under the address sanitizer a free place is poisoned until it is used
/// again, and is used again only after every other free place; the padding past an entity's size stays poisoned.
class EntityMemory {
public:
    static void* Allocate(std::size_t size);
    /// `size` is the one that the place was allocated with.
    static void Free(void* place, std::size_t size) noexcept;
};

}  // namespace QuorFramework
