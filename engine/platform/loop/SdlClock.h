/*
 * Declares the SDL-backed Clock, which a FrameTimer can be given.
 */
#pragma once

#include "engine/platform/loop/Clock.h"

namespace Platform {

class SdlClock : public Clock {
public:
    Milliseconds Now() const override;
    void Sleep(Milliseconds duration) override;
};

}  // namespace Platform
