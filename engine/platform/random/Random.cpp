/*
 * Scales raw 32-bit draws of a Mersenne Twister onto the range asked for.
 */
#include "engine/platform/random/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Platform {

void Random::Seed(int seed) {
    m_generator.seed(seed != 0 ? seed : std::chrono::system_clock::now().time_since_epoch().count());
}

int Random::Int(int min, int max) {
    const std::int64_t low = std::min(min, max);
    const std::uint64_t count = std::max(min, max) - low + 1;
    // For 1 to 6 the count is 6, and a draw of 2^31 gives 2^31 * 6 >> 32 = 3, so 4.
    return static_cast<int>(low + static_cast<std::int64_t>(m_generator() * count >> std::mt19937::word_size));
}

float Random::Float(float min, float max) {
    return std::lerp(min, max, static_cast<float>(m_generator()) / static_cast<float>(std::mt19937::max()));
}

}  // namespace Platform
