#pragma once

#include "engine/platform/loop/Clock.h"
#include "engine/platform/loop/FrameSmoother.h"

namespace Platform {

/// Decides when a frame is due and how far it moves the engine's time on.
class FrameTimer {
public:
    explicit FrameTimer(Clock& clock) : m_clock(clock) {}

    void Reset();
    /// When no frame is due it returns false, after a short sleep if there is time for one.
    bool BeginFrame();
    void EndFrame();

    /// Below 1 there is no limit.
    void SetRateLimit(int framesPerSecond) { m_rateLimit = framesPerSecond; }
    int RateLimit() const { return m_rateLimit; }
    void SetSmoothing(bool on);

    float Time() const { return static_cast<float>(m_time); }
    float Delta() const { return m_delta; }
    int FramesPerSecond() const { return m_framesPerSecond; }

private:
    int FixedFrameTime() const;
    float StepFor(Milliseconds elapsed) const;
    void CountFrame();

    Clock& m_clock;
    int m_rateLimit = 0;
    bool m_smoothing = false;
    FrameSmoother m_smoother;
    int m_extraDelay = 0;

    Milliseconds m_frameStart = 0;
    double m_time = 0;  ///< A float would stop taking in millisecond steps after some hours.
    float m_delta = 0;

    Milliseconds m_countStart = 0;
    int m_frameCount = 0;
    int m_framesPerSecond = 0;
};

}  // namespace Platform
