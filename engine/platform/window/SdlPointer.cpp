/*
 * Finds the pointer on the desktop and within the window, from the X server where there is one and
 * otherwise from SDL's own calls.
 */
#include "engine/platform/window/SdlPointer.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <optional>

namespace Platform {
namespace {

std::optional<PointerPlace> QueryX11Pointer(SDL_Window* window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    ::Window root = 0, child = 0;
    PointerPlace place;
    // XQueryPointer writes to all its outputs, so the buttons, root and child need a place though
    // nothing reads them.
    unsigned int buttons = 0;
    // False while the pointer is on another screen of the display.
    if (!XQueryPointer(system.info.x11.display, system.info.x11.window, &root, &child, &place.onDesktop.x,
                       &place.onDesktop.y, &place.inWindow.x, &place.inWindow.y, &buttons)) {
        return std::nullopt;
    }
    return place;
}

}  // namespace

PointerPlace QueryPointer(SDL_Window* window) {
    if (std::optional<PointerPlace> place = QueryX11Pointer(window)) {
        return *place;
    }
    PointerPlace place;
    Pixel corner;
    SDL_GetGlobalMouseState(&place.onDesktop.x, &place.onDesktop.y);
    SDL_GetWindowPosition(window, &corner.x, &corner.y);
    // SDL gives the client area's corner, so the difference is negative left of or above it: a
    // pointer at 100 and a corner at 300 give -200.
    place.inWindow = {place.onDesktop.x - corner.x, place.onDesktop.y - corner.y};
    return place;
}

}  // namespace Platform
