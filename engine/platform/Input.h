#pragma once

/// Windows virtual-key codes, which scripts use as plain numbers. Digits and letters are their ASCII capitals.
inline constexpr int HGEK_LBUTTON = 1;
inline constexpr int HGEK_RBUTTON = 2;
inline constexpr int HGEK_MBUTTON = 4;
inline constexpr int HGEK_BACKSPACE = 8;
inline constexpr int HGEK_TAB = 9;
inline constexpr int HGEK_ENTER = 13;
inline constexpr int HGEK_SHIFT = 16;
inline constexpr int HGEK_CTRL = 17;
inline constexpr int HGEK_ALT = 18;
inline constexpr int HGEK_ESCAPE = 27;
inline constexpr int HGEK_UP = 38;
inline constexpr int HGEK_DOWN = 40;
inline constexpr int HGEK_LWIN = 91;
inline constexpr int HGEK_RWIN = 92;
inline constexpr int HGEK_F4 = 115;
inline constexpr int HGEK_F10 = 121;
inline constexpr int HGEK_GRAVE = 192;

/// Whether a key from Input_GetKey counts for "press any key". A key that only changes others, such as the Alt of
/// Alt+Enter, does not, nor the console's key.
constexpr bool IsSkippingKey(int key) {
    return key != 0 && key != HGEK_SHIFT && key != HGEK_CTRL && key != HGEK_ALT && key != HGEK_LWIN &&
           key != HGEK_RWIN && key != HGEK_GRAVE;
}

/// Bits of an event's flags.
inline constexpr int HGEINP_SHIFT = 1;
inline constexpr int HGEINP_CTRL = 2;
inline constexpr int HGEINP_ALT = 4;

enum hgeInputType {
    INPUT_NONE,
    INPUT_KEYDOWN,
    INPUT_KEYUP,
    INPUT_MBUTTONDOWN,
    INPUT_MBUTTONUP,
    INPUT_MOUSEMOVE,
    INPUT_MOUSEWHEEL,
};

struct hgeInputEvent {
    hgeInputType type = INPUT_NONE;
    int key = 0;
    int flags = 0;
    int chr = 0;    ///< In code page 1251.
    int wheel = 0;  ///< Positive away from the user.
    float x = 0, y = 0;
};
