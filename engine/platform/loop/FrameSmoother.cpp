/*
 * Keeps a weighted average of frame times and turns it into the delay to add to a fixed frame
 * time, never below 0.
 */
#include "engine/platform/loop/FrameSmoother.h"

#include <algorithm>

#include "engine/platform/Numbers.h"

namespace Platform {
namespace {

constexpr int kSecond = 1000;
constexpr float kSlowAverage = 15;
constexpr float kMuchSlower = 1.1f;
constexpr float kMuchQuicker = 0.75f;
constexpr float kCatchUpWeight = 0.4f;
constexpr float kHoldWeight = 0.001f;
constexpr float kUsualWeight = 0.05f;

// With an average of 20, a frame of 30 pulls it to 24, while one of 18 hardly moves it.
float WeightOf(float frameTime, float average) {
    if (average * kMuchSlower < frameTime && average > kSlowAverage) {
        return kCatchUpWeight;
    }
    return average > frameTime && average * kMuchQuicker < frameTime ? kHoldWeight : kUsualWeight;
}

/// Shares out among a second's frames what they leave over of it.
int StretchToFillSecond(int frameTime) {
    // Zero cannot divide, and above 1000 the remainder would be 1000, making the divisor below 0.
    if (frameTime <= 0 || frameTime > kSecond) {
        return frameTime;
    }
    // Frames of 300 leave 100 over, so each becomes about 333.
    return ToInt(frameTime / (1 - (kSecond % frameTime) / double{kSecond}));
}

}  // namespace

int FrameSmoother::ExtraDelay(float frameTime, int fixedFrameTime) {
    m_average += WeightOf(frameTime, m_average) * (frameTime - m_average);
    return std::max(StretchToFillSecond(ToInt(m_average)) - fixedFrameTime, 0);
}

}  // namespace Platform
