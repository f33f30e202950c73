#pragma once

namespace Platform {

/// Evens out the frame rate by holding quick frames back to a running average.
class FrameSmoother {
public:
    /// Takes in a frame's duration and gives the delay to add to the fixed frame time, all in milliseconds.
    int ExtraDelay(float frameTime, int fixedFrameTime);

private:
    float m_average = 0;
};

}  // namespace Platform
