#pragma once

#include "engine/platform/loop/Clock.h"

namespace Testing {

/// Moves only when something sleeps.
class ManualClock : public Platform::Clock {
public:
    Platform::Milliseconds Now() const override { return m_now; }
    void Sleep(Platform::Milliseconds duration) override { m_now += duration; }

private:
    Platform::Milliseconds m_now = 0;
};

}  // namespace Testing
