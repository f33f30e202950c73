/*
 * Splits incoming events between the current frame and a waiting list, and keeps the key state in
 * step. Add admits an event or puts it behind those already waiting, and BeginFrame offers the
 * waiting ones again in their old order. State changes only on admission, so a key whose release
 * still waits goes on reading as held.
 */
#include "engine/platform/input/InputQueue.h"

#include <utility>

namespace Platform {
namespace {

/// No frame empties the queue while the game is suspended, but the mouse still moves over the window.
constexpr size_t kMaxEventsForMoves = 1024;

bool CarriesPosition(hgeInputType type) {
    return type == INPUT_MOUSEMOVE || type == INPUT_MBUTTONDOWN || type == INPUT_MBUTTONUP;
}

bool IsPress(hgeInputType type) {
    return type == INPUT_KEYDOWN || type == INPUT_MBUTTONDOWN;
}

}  // namespace

void InputQueue::Add(hgeInputEvent event, bool isRepeat) {
    // A repeat types on in the frame of its key's press: held over, it would outlast the key's release.
    const bool needsAFrameOfItsOwn = IsPress(event.type) && !isRepeat && m_frame.character != 0;
    // If "a" and "b" are pressed within one frame, "a" is admitted and "b" waits. The release of
    // "a" then waits too, as overtaking "b" would break the order.
    if (m_waiting.empty() && !needsAFrameOfItsOwn) {
        Admit(event, isRepeat);
    } else if (event.type != INPUT_MOUSEMOVE || m_waiting.size() < kMaxEventsForMoves) {
        m_waiting.push_back({event, isRepeat});
    }
}

void InputQueue::BeginFrame() {
    // The list is emptied before the loop; otherwise Add would find it occupied and put every
    // event back. Events that still do not fit go into the fresh list.
    for (const Waiting& waiting : std::exchange(m_waiting, {})) {
        Add(waiting.event, waiting.isRepeat);
    }
}

void InputQueue::Admit(hgeInputEvent event, bool isRepeat) {
    if (CarriesPosition(event.type)) {
        SetMousePosition(event.x, event.y);
    }
    // Stamped after the position update, so a mouse event keeps its own coordinates and others get
    // the latest known.
    event.x = m_mouseX;
    event.y = m_mouseY;
    Track(event, isRepeat);
    // A move beyond the limit loses only its event; the mouse position has already been updated.
    if (event.type != INPUT_MOUSEMOVE || m_frame.events.size() < kMaxEventsForMoves) {
        m_frame.events.push_back(event);
    }
}

bool InputQueue::Take(hgeInputEvent& event) {
    if (m_frame.events.empty()) {
        return false;
    }
    event = m_frame.events.front();
    m_frame.events.pop_front();
    return true;
}

// Both groups keep their order. m_held is left alone, so IsPhysicallyHeld still answers for the
// keys.
std::vector<hgeInputEvent> InputQueue::TakeKeyboard() {
    m_frame.keyboardTaken = true;
    std::vector<hgeInputEvent> keys;
    std::deque<hgeInputEvent> others;
    for (const hgeInputEvent& event : m_frame.events) {
        if (event.type == INPUT_KEYDOWN || event.type == INPUT_KEYUP) {
            keys.push_back(event);
        } else {
            others.push_back(event);
        }
    }
    m_frame.events = std::move(others);
    return keys;
}

void InputQueue::SetMousePosition(float x, float y) {
    m_mouseX = x;
    m_mouseY = y;
}

bool InputQueue::Has(const Keys& keys, int key) {
    // Code 0, which VirtualKeyOf gives for an unknown key, never reads as pressed.
    return key > 0 && static_cast<size_t>(key) < keys.size() && keys[key];
}

void InputQueue::Put(Keys& keys, int key, bool value) {
    // A negative key turns into a huge unsigned number and fails this test as well.
    if (static_cast<size_t>(key) < keys.size()) {
        keys[key] = value;
    }
}

void InputQueue::Track(const hgeInputEvent& event, bool isRepeat) {
    if (IsPress(event.type)) {
        // A repeat renews the last key and character but is not a new press.
        if (!isRepeat) {
            Put(m_frame.wentDown, event.key, true);
        }
        SetHeld(event.key, true);
        m_frame.key = event.key;
        m_frame.character = event.chr;
        if (event.type == INPUT_MBUTTONDOWN) {
            m_frame.button = event.key;
        }
    } else if (event.type == INPUT_KEYUP || event.type == INPUT_MBUTTONUP) {
        Put(m_frame.wentUp, event.key, true);
        SetHeld(event.key, false);
    }
    m_frame.wheel += event.wheel;
}

}  // namespace Platform
