/*
 * Turns clock readings into frames. BeginFrame is polled until enough milliseconds have passed
 * since the last frame began; it then sets the step and moves the time on. EndFrame measures how
 * long the frame's work took and, with smoothing on, sets the extra delay that the next BeginFrame
 * waits for.
 */
#include "engine/platform/loop/FrameTimer.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr int kSecond = 1000;
constexpr Milliseconds kLongestStep = 200;
constexpr Milliseconds kStepAfterPause = 10;
/// A sleep may overrun by this much, so none is begun closer to the next frame.
constexpr Milliseconds kSleepMargin = 3;

}  // namespace

void FrameTimer::Reset() {
    m_frameStart = m_countStart = m_clock.Now();
    m_time = m_delta = 0;
    m_frameCount = m_framesPerSecond = 0;
}

bool FrameTimer::BeginFrame() {
    const Milliseconds elapsed = m_clock.Now() - m_frameStart;
    // A limit of 60 gives 1000 / 60 = 16 ms. The floor of 1 ms keeps an unlimited rate from
    // producing frames with a zero step.
    if (elapsed < std::max<Milliseconds>(Milliseconds{FixedFrameTime()} + m_extraDelay, 1)) {
        if (elapsed + kSleepMargin < FixedFrameTime()) {
            m_clock.Sleep(1);
        }
        return false;
    }
    m_delta = StepFor(elapsed);
    m_time += m_delta;
    m_frameStart += elapsed;
    CountFrame();
    return true;
}

void FrameTimer::EndFrame() {
    if (m_smoothing) {
        m_extraDelay = m_smoother.ExtraDelay(static_cast<float>(m_clock.Now() - m_frameStart), FixedFrameTime());
    }
}

void FrameTimer::SetSmoothing(bool on) {
    m_smoothing = on;
    if (!on) {
        m_extraDelay = 0;
    }
}

int FrameTimer::FixedFrameTime() const {
    return m_rateLimit < 1 ? 0 : kSecond / m_rateLimit;
}

float FrameTimer::StepFor(Milliseconds elapsed) const {
    // After a gap of over 200 ms the time moves on by one ordinary step, not by the whole gap,
    // while m_frameStart still catches up fully.
    if (elapsed > kLongestStep) {
        elapsed = FixedFrameTime() > 0 ? FixedFrameTime() : kStepAfterPause;
    }
    return static_cast<float>(elapsed) / kSecond;
}

void FrameTimer::CountFrame() {
    ++m_frameCount;
    if (m_frameStart - m_countStart > kSecond) {
        m_framesPerSecond = m_frameCount;
        m_frameCount = 0;
        m_countStart = m_frameStart;
    }
}

}  // namespace Platform
