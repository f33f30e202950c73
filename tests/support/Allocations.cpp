/*
 * Counts the allocations that the calling thread makes while a function runs, using the
 * sanitizer's hooks. In a program without the sanitizer the count is 0.
 */
#include "tests/support/Allocations.h"

#include <cstddef>

/// Null in a program without the sanitizer.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::weak]] int __sanitizer_install_malloc_and_free_hooks(void (*onAllocate)(const volatile void*, size_t),
                                                                       void (*onFree)(const volatile void*));

namespace Testing {
namespace {

// One counter per thread, so that allocations made by other threads do not disturb the count.
thread_local long s_allocations = 0;

bool InstallHooks() {
    // The weak symbol is tested first, since calling it while null would crash.
    return __sanitizer_install_malloc_and_free_hooks &&
           __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++s_allocations; },
                                                     [](const volatile void*) {});
}

}  // namespace

int CountAllocations(const std::function<void()>& body) {
    // Installed once, on the first call, as a second pair of hooks would count every allocation
    // twice.
    [[maybe_unused]] static const bool installed = InstallHooks();
    const long before = s_allocations;
    body();
    return static_cast<int>(s_allocations - before);
}

}  // namespace Testing
