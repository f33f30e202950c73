/*
 * Asks an X11 window manager for a chosen set of frame parts by replacing one property on the
 * window.
 */
#include "engine/platform/system/SdlFrame.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace Platform {
namespace {

/// The property that Motif began and window managers still read: which parts of the frame to draw.
struct FrameHints {
    // Xlib reads property data of format 32 as an array of longs, even where a long has 64 bits,
    // so each field must be one.
    unsigned long flags, functions, decorations;
    long inputMode;
    unsigned long status;
};
constexpr unsigned long kHintsDecorations = 2;
constexpr unsigned long kDecorBorder = 2, kDecorTitle = 8, kDecorMenu = 16, kDecorMinimize = 32;

}  // namespace

void AskForAFixedFrame(SDL_Window* window) {
    SDL_SysWMinfo system;
    // SDL checks this version before it fills in the rest, so it has to be set first.
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) {
        return;
    }
    Display* display = system.info.x11.display;
    const Atom property = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    // Only the decorations are flagged as given, so the zeros elsewhere ask for nothing.
    const FrameHints hints{kHintsDecorations, 0, kDecorBorder | kDecorTitle | kDecorMenu | kDecorMinimize, 0, 0};
    XChangeProperty(display, system.info.x11.window, property, property, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&hints), sizeof(hints) / sizeof(long));
    XFlush(display);
}

}  // namespace Platform
