#pragma once

struct SDL_Keysym;

namespace Platform {

/// 0 for a key that has no code.
int VirtualKeyOf(const SDL_Keysym& key);

/// 0 for a button that has no code.
int VirtualKeyOfButton(int sdlButton);

/// The HGEINP_ bits.
int InputFlagsOf(int sdlModifiers);

}  // namespace Platform
