#include "engine/scene/EntityMemory.h"

#include <sanitizer/asan_interface.h>

#include <array>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/base/Memory.h"

namespace QuorFramework {
namespace {

/// An entity starts on a cache line, so that its first line holds what every frame reads.
constexpr std::size_t kGrain = Orvane::kCacheLine;
/// Larger entities are rare, and go to the general heap.
constexpr std::size_t kLargestPooled = 2048;
constexpr std::size_t kPlacesPerBlock = 64;

struct FreePlace {
    FreePlace* next;
};

struct alignas(kGrain) Grain {
    std::byte bytes[kGrain];
};

#if defined(__SANITIZE_ADDRESS__)
/// A freed place waits behind every other free one, so that a pointer left dangling meets poisoned memory for as long
/// as can be, and not the next entity.
constexpr bool kFreedPlaceWaits = true;
#else
constexpr bool kFreedPlaceWaits = false;
#endif

/// The places of one size.
class SizeClass {
public:
    /// The padding past `size` stays poisoned, so that an entity that overruns its size is caught.
    void* Take(std::size_t size, std::size_t placeSize) {
        if (!m_free) {
            Grow(placeSize);
        }
        FreePlace* place = m_free;
        ASAN_UNPOISON_MEMORY_REGION(place, sizeof(FreePlace));
        m_free = place->next;
        if (!m_free) {
            m_last = nullptr;
        }
        ASAN_POISON_MEMORY_REGION(place, placeSize);
        ASAN_UNPOISON_MEMORY_REGION(place, size);
        return place;
    }

    void Give(void* memory, std::size_t placeSize) {
        // Its padding is poisoned, and a small entity's may start within the link.
        ASAN_UNPOISON_MEMORY_REGION(memory, sizeof(FreePlace));
        if (kFreedPlaceWaits && m_last) {
            Append(memory, placeSize);
        } else {
            Prepend(memory, placeSize);
        }
    }

private:
    void Grow(std::size_t placeSize) {
        auto& block = m_blocks.emplace_back(new Grain[placeSize / kGrain * kPlacesPerBlock]);
        // From the end, so that the block is handed out from its start.
        for (std::size_t i = kPlacesPerBlock; i-- > 0;) {
            Prepend(&block[i * placeSize / kGrain], placeSize);
        }
    }

    void Prepend(void* memory, std::size_t placeSize) {
        auto* place = new (memory) FreePlace{m_free};
        m_free = place;
        m_last = m_last ? m_last : place;
        ASAN_POISON_MEMORY_REGION(place, placeSize);
    }

    void Append(void* memory, std::size_t placeSize) {
        auto* place = new (memory) FreePlace{nullptr};
        ASAN_UNPOISON_MEMORY_REGION(m_last, sizeof(FreePlace));
        m_last->next = place;
        ASAN_POISON_MEMORY_REGION(m_last, sizeof(FreePlace));
        m_last = place;
        ASAN_POISON_MEMORY_REGION(place, placeSize);
    }

    FreePlace* m_free = nullptr;
    FreePlace* m_last = nullptr;
    std::vector<std::unique_ptr<Grain[]>> m_blocks;
};

constexpr std::size_t PlaceSize(std::size_t size) {
    return (size + kGrain - 1) / kGrain * kGrain;
}

SizeClass& ClassOf(std::size_t placeSize) {
    // Never destroyed: an entity may outlive the static objects.
    static auto* classes = new std::array<SizeClass, kLargestPooled / kGrain>;
    return (*classes)[placeSize / kGrain - 1];
}

}  // namespace

void* EntityMemory::Allocate(std::size_t size) {
    const std::size_t placeSize = PlaceSize(size);
    return placeSize <= kLargestPooled ? ClassOf(placeSize).Take(size, placeSize)
                                       : ::operator new (size, std::align_val_t{kGrain});
}

void EntityMemory::Free(void* place, std::size_t size) noexcept {
    if (!place) {
        return;
    }
    const std::size_t placeSize = PlaceSize(size);
    if (placeSize <= kLargestPooled) {
        ClassOf(placeSize).Give(place, placeSize);
    } else {
        ::operator delete (place, std::align_val_t{kGrain});
    }
}

}  // namespace QuorFramework
