#pragma once

#include <limits>
#include <numbers>

namespace Platform {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kTwoPi = 2 * kPi;

/// Truncates toward zero. Unlike a cast it takes any value: it saturates, and NaN gives 0.
constexpr int ToInt(double value) {
    if (value >= std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (value > std::numeric_limits<int>::min()) {
        return static_cast<int>(value);
    }
    return value < 0 ? std::numeric_limits<int>::min() : 0;
}

/// Unlike std::clamp it never returns NaN, which gives the lower bound.
constexpr float Clamp(float value, float low, float high) {
    if (value > high) {
        return high;
    }
    return value > low ? value : low;
}

}  // namespace Platform
