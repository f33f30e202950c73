/*
 * Keeps the destroy functions of the singletons in order of creation and calls them from the back.
 */
#include "engine/core/base/Singleton.h"

#include <cstdlib>
#include <vector>

namespace Orvane {
namespace {

std::vector<void (*)()>& Destroyers() {
    static std::vector<void (*)()> destroyers;
    // Registered once the vector exists, so at exit the handler runs before the vector is
    // destroyed.
    [[maybe_unused]] static const int atExit = std::atexit(&DestroySingletons);
    return destroyers;
}

}  // namespace

void RegisterSingleton(void (*destroy)()) {
    Destroyers().push_back(destroy);
}

void DestroySingletons() {
    while (!Destroyers().empty()) {
        const auto destroy = Destroyers().back();
        // Removed before the call, so a singleton created by a destructor is picked up by the next
        // pass.
        Destroyers().pop_back();
        destroy();
    }
}

}  // namespace Orvane
