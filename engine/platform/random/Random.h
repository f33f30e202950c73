#pragma once

#include <random>

namespace Platform {

/// A seed gives the same numbers with any standard library, which the standard's distributions do not promise.
class Random {
public:
    /// 0 seeds from the clock.
    void Seed(int seed);
    /// Both ends are included, and may come in either order.
    int Int(int min, int max);
    float Float(float min, float max);

private:
    std::mt19937 m_generator;
};

}  // namespace Platform
