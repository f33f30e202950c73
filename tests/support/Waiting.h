#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace Testing {

/// Polls for what another thread or process brings about. False when it has not happened after half a minute.
inline bool WaitUntil(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

}  // namespace Testing
