#pragma once

#include <cstdint>

namespace Platform {

using Milliseconds = std::int64_t;

class Clock {
public:
    virtual ~Clock() = default;

    /// Never goes back. The origin is arbitrary.
    virtual Milliseconds Now() const = 0;
    virtual void Sleep(Milliseconds duration) = 0;
};

}  // namespace Platform
