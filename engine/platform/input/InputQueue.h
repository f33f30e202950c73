#pragma once

#include <bitset>
#include <deque>
#include <vector>

#include "engine/platform/Input.h"

namespace Platform {

/// The input of one frame, both as events and as the state that they lead to.
class InputQueue {
public:
    /// Key and wheel events are given the mouse's position. A frame knows one typed character, so once it has one,
    /// a further press waits for a later frame, and so does everything after it: a slow frame loses no letter.
    /// Auto-repeats never wait on their own; Input_GetChar shows the last of those that come within a frame.
    void Add(hgeInputEvent event, bool isRepeat);
    bool Take(hgeInputEvent& event);
    /// Admits what waited, before the frame looks at its input.
    void BeginFrame();
    /// Forgets all but the held keys, the mouse's position and what waits.
    void EndFrame() { m_frame = {}; }
    /// Takes the frame's key events out of it; until the frame ends, the keyboard reads as if no key were held or
    /// pressed. The mouse's events and buttons stay.
    std::vector<hgeInputEvent> TakeKeyboard();

    bool WentDown(int key) const { return Shows(key) && Has(m_frame.wentDown, key); }
    bool WentUp(int key) const { return Shows(key) && Has(m_frame.wentUp, key); }
    bool IsHeld(int key) const { return Shows(key) && Has(m_held, key); }
    /// Whoever has the keyboard: for the keys that are the window's own business.
    bool IsPhysicallyHeld(int key) const { return Has(m_held, key); }
    void SetHeld(int key, bool held) { Put(m_held, key, held); }
    int LastKey() const { return m_frame.keyboardTaken ? m_frame.button : m_frame.key; }
    int LastCharacter() const { return m_frame.keyboardTaken ? 0 : m_frame.character; }
    int Wheel() const { return m_frame.wheel; }

    float MouseX() const { return m_mouseX; }
    float MouseY() const { return m_mouseY; }
    void SetMousePosition(float x, float y);

private:
    using Keys = std::bitset<256>;

    struct Frame {
        std::deque<hgeInputEvent> events;
        Keys wentDown, wentUp;
        int key = 0, character = 0, wheel = 0;
        int button = 0;  ///< The last mouse button that went down.
        bool keyboardTaken = false;
    };

    struct Waiting {
        hgeInputEvent event;
        bool isRepeat;
    };

    void Admit(hgeInputEvent event, bool isRepeat);
    bool Shows(int key) const { return !m_frame.keyboardTaken || IsMouseButton(key); }
    static bool IsMouseButton(int key) { return key == HGEK_LBUTTON || key == HGEK_RBUTTON || key == HGEK_MBUTTON; }
    static bool Has(const Keys& keys, int key);
    static void Put(Keys& keys, int key, bool value);
    void Track(const hgeInputEvent& event, bool isRepeat);

    Frame m_frame;
    std::deque<Waiting> m_waiting;
    Keys m_held;
    float m_mouseX = 0, m_mouseY = 0;
};

}  // namespace Platform
