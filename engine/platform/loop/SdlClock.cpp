/*
 * Reads SDL's millisecond counter and sleeps through SDL, which may overrun the requested time.
 */
#include "engine/platform/loop/SdlClock.h"

#include <SDL_timer.h>

namespace Platform {

Milliseconds SdlClock::Now() const {
    return static_cast<Milliseconds>(SDL_GetTicks64());
}

void SdlClock::Sleep(Milliseconds duration) {
    SDL_Delay(static_cast<Uint32>(duration));
}

}  // namespace Platform
