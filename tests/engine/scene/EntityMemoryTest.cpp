/*
 * Takes and frees places of many sizes and checks alignment, overlap, reuse and poisoning. Freeing
 * needs the size that was asked for, so the tests keep it with each place. What is expected of
 * freed memory depends on the build: without AddressSanitizer the last place freed is taken again
 * at once, with it freed places stay poisoned and out of use.
 */
#include "engine/scene/EntityMemory.h"

#include <gtest/gtest.h>
#include <sanitizer/asan_interface.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace QuorFramework {
namespace {

// Sizes on both sides of the rounding and of the largest pooled size.
constexpr std::size_t kSizes[] = {1, 16, 17, 200, 2047, 2048, 2049, 5000};
constexpr int kPlaces = 150;  // More than one block of each size.
constexpr std::uintptr_t kCacheLine = 64;

TEST(EntityMemoryTest, PlacesOfEverySizeAreWholeApartAndStartACacheLine) {
    std::vector<std::pair<void*, std::size_t>> places;
    for (int round = 0; round < kPlaces; ++round) {
        for (const std::size_t size : kSizes) {
            void* place = EntityMemory::Allocate(size);
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(place) % kCacheLine, 0U) << size << " bytes";
            // The byte is the place's index modulo 251, so place 251 starts again at 0. Neighbours
            // differ, and an overlap would leave a wrong byte in the earlier place.
            std::memset(place, static_cast<int>(places.size() % 251), size);
            places.emplace_back(place, size);
        }
    }
    // Checked only once all 1200 places are filled, so that a later one has had the chance to
    // overwrite an earlier one.
    for (size_t i = 0; i < places.size(); ++i) {
        const auto* bytes = static_cast<const unsigned char*>(places[i].first);
        const auto expected = static_cast<unsigned char>(i % 251);
        for (std::size_t b = 0; b < places[i].second; ++b) {
            ASSERT_EQ(bytes[b], expected) << "place " << i << " of " << places[i].second << " bytes, byte " << b;
        }
    }
    for (const auto& [place, size] : places) {
        EntityMemory::Free(place, size);
    }
}

/// Two places freed one after the other, and the place that the next entity of their size takes.
struct Reuse {
    // Both are already freed when the struct is returned: compare them, but do not read through
    // them or free them again.
    void* first;
    void* second;
    void* again;
};

Reuse FreeTwoAndTakeOne(std::size_t size) {
    void* first = EntityMemory::Allocate(size);
    void* second = EntityMemory::Allocate(size);
    EntityMemory::Free(first, size);
    EntityMemory::Free(second, size);
    return {first, second, EntityMemory::Allocate(size)};
}

TEST(EntityMemoryTest, ThePlaceTakenNextIsTheOneFreedLastOrUnderTheSanitizerNeither) {
    for (const std::size_t size : {std::size_t{40}, std::size_t{300}}) {
        const Reuse reuse = FreeTwoAndTakeOne(size);
#if defined(__SANITIZE_ADDRESS__)
        EXPECT_NE(reuse.again, reuse.first) << size;
        EXPECT_NE(reuse.again, reuse.second) << size;
        // Asking about the address does not touch the memory, so a poisoned place can be tested
        // without a report.
        EXPECT_TRUE(__asan_address_is_poisoned(reuse.first) && __asan_address_is_poisoned(reuse.second)) << size;
#else
        EXPECT_EQ(reuse.again, reuse.second) << size;
#endif
        // Only this place is still taken.
        EntityMemory::Free(reuse.again, size);
    }
}

#if defined(__SANITIZE_ADDRESS__)
TEST(EntityMemoryTest, ThePaddingPastAnEntitysSizeIsPoisoned) {
    for (const std::size_t size : {std::size_t{1}, std::size_t{40}, std::size_t{232}, std::size_t{2040}}) {
        // The second round runs after a free, so the marks must be right again and not just on
        // first use.
        for (int round = 0; round < 2; ++round) {
            auto* place = static_cast<char*>(EntityMemory::Allocate(size));
            EXPECT_EQ(__asan_region_is_poisoned(place, size), nullptr) << size;
            EXPECT_TRUE(__asan_address_is_poisoned(place + size)) << size;
            // The last byte of the size rounded up to whole cache lines: for 232 bytes that is 4 *
            // 64 - 1 = 255. No size here is a multiple of 64, so there is padding to look at.
            EXPECT_TRUE(__asan_address_is_poisoned(place + (size + kCacheLine - 1) / kCacheLine * kCacheLine - 1))
                << size;
            EntityMemory::Free(place, size);
        }
    }
}
#endif

TEST(EntityMemoryTest, NothingToFreeIsNothingDone) {
    // Passes by returning: a null place is accepted whatever the size.
    EntityMemory::Free(nullptr, 40);
}

}  // namespace
}  // namespace QuorFramework
