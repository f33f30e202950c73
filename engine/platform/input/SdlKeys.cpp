/*
 * Translates SDL's keys, mouse buttons and modifiers into the engine's codes. VirtualKeyOf tries
 * the layout's letter first, then searches a table of scancode runs; whatever matches neither
 * gives 0.
 */
#include "engine/platform/input/SdlKeys.h"

#include <SDL_keyboard.h>
#include <SDL_mouse.h>

#include "engine/platform/Input.h"

namespace Platform {
namespace {

/// Keys that follow one another in both numberings.
struct KeyRun {
    // A scancode's distance from here is added to virtualKey: SDL_SCANCODE_C lies 2 after
    // SDL_SCANCODE_A, so it gives 'A' + 2, which is 'C'.
    SDL_Scancode first;
    int virtualKey;
    // A run has to stop where either numbering breaks. SDL puts 0 after 9 while the character
    // codes put it before 1, so 0 has an entry of its own, on the keypad too.
    int count = 1;
};

// clang-format off
constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_A, 'A', 26},            {SDL_SCANCODE_1, '1', 9},             {SDL_SCANCODE_0, '0'},
    {SDL_SCANCODE_F1, 112, 12},           {SDL_SCANCODE_KP_1, 97, 9},           {SDL_SCANCODE_KP_0, 96},
    {SDL_SCANCODE_RETURN, HGEK_ENTER},    {SDL_SCANCODE_KP_ENTER, HGEK_ENTER},  {SDL_SCANCODE_ESCAPE, HGEK_ESCAPE},
    {SDL_SCANCODE_TAB, HGEK_TAB},         {SDL_SCANCODE_SPACE, ' '},            {SDL_SCANCODE_GRAVE, HGEK_GRAVE},
    {SDL_SCANCODE_LSHIFT, 16},            {SDL_SCANCODE_LCTRL, 17},             {SDL_SCANCODE_LALT, 18},
    {SDL_SCANCODE_RSHIFT, 16},            {SDL_SCANCODE_RCTRL, 17},             {SDL_SCANCODE_RALT, 18},
    {SDL_SCANCODE_LGUI, HGEK_LWIN},       {SDL_SCANCODE_RGUI, HGEK_RWIN},       {SDL_SCANCODE_APPLICATION, 93},
    {SDL_SCANCODE_CAPSLOCK, 20},          {SDL_SCANCODE_NUMLOCKCLEAR, 144},     {SDL_SCANCODE_SCROLLLOCK, 145},
    {SDL_SCANCODE_PAUSE, 19},             {SDL_SCANCODE_PAGEUP, 33},            {SDL_SCANCODE_PAGEDOWN, 34},
    {SDL_SCANCODE_END, 35},               {SDL_SCANCODE_HOME, 36},              {SDL_SCANCODE_LEFT, 37},
    {SDL_SCANCODE_UP, HGEK_UP},           {SDL_SCANCODE_RIGHT, 39},             {SDL_SCANCODE_DOWN, HGEK_DOWN},
    {SDL_SCANCODE_PRINTSCREEN, 44},       {SDL_SCANCODE_INSERT, 45},            {SDL_SCANCODE_DELETE, 46},
    {SDL_SCANCODE_KP_MULTIPLY, 106},      {SDL_SCANCODE_KP_PLUS, 107},          {SDL_SCANCODE_KP_MINUS, 109},
    {SDL_SCANCODE_KP_PERIOD, 110},        {SDL_SCANCODE_KP_DIVIDE, 111},        {SDL_SCANCODE_SEMICOLON, 186},
    {SDL_SCANCODE_EQUALS, 187},           {SDL_SCANCODE_COMMA, 188},            {SDL_SCANCODE_MINUS, 189},
    {SDL_SCANCODE_PERIOD, 190},           {SDL_SCANCODE_SLASH, 191},            {SDL_SCANCODE_LEFTBRACKET, 219},
    {SDL_SCANCODE_BACKSLASH, 220},        {SDL_SCANCODE_RIGHTBRACKET, 221},     {SDL_SCANCODE_APOSTROPHE, 222},
    {SDL_SCANCODE_NONUSBACKSLASH, 226},   {SDL_SCANCODE_BACKSPACE, HGEK_BACKSPACE},
};
// clang-format on

}  // namespace

/// A Latin letter goes by the layout, and every other key by its place on the keyboard.
int VirtualKeyOf(const SDL_Keysym& key) {
    // On a French AZERTY layout, the key at SDL_SCANCODE_Q types "a" and gives 'A'. Under a
    // Cyrillic layout the symbol is outside this range, so the table decides by place. The grave
    // key is excepted, so it stays HGEK_GRAVE even where the layout has a letter there.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z && key.scancode != SDL_SCANCODE_GRAVE) {
        return 'A' + (key.sym - SDLK_a);
    }
    for (const KeyRun& run : kKeyRuns) {
        // Both ends are checked, as a scancode before the run gives a negative offset. F5 is 4
        // after F1 and gives 116.
        if (const int offset = key.scancode - run.first; offset >= 0 && offset < run.count) {
            return run.virtualKey + offset;
        }
    }
    return 0;
}

int VirtualKeyOfButton(int sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return HGEK_LBUTTON;
        case SDL_BUTTON_RIGHT:
            return HGEK_RBUTTON;
        case SDL_BUTTON_MIDDLE:
            return HGEK_MBUTTON;
        default:
            return 0;
    }
}

int InputFlagsOf(int sdlModifiers) {
    // Each KMOD_ mask here covers the left and the right key, so either one sets the flag. Other
    // modifiers, such as Caps Lock, are ignored.
    return (sdlModifiers & KMOD_SHIFT ? HGEINP_SHIFT : 0) | (sdlModifiers & KMOD_CTRL ? HGEINP_CTRL : 0) |
           (sdlModifiers & KMOD_ALT ? HGEINP_ALT : 0);
}

}  // namespace Platform
