#pragma once

struct SDL_Window;

namespace Platform {

/// Asks the window manager for a frame without a maximise button or handles to resize by, since the window never
/// changes its size; a manager that kept them would only nudge the window with them. SDL writes the same property
/// of its own accord, so this is asked again after each change of mode. Does nothing off X11.
void AskForAFixedFrame(SDL_Window* window);

}  // namespace Platform
