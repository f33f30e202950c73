/*
 * Sorts SDL events by type and appends the matching messages to one queue, from which Take removes
 * the oldest. A key press and its text arrive as separate events, and AddText joins them by
 * writing the character into the last message still queued. If that key message has been taken
 * already, the character gets a message of its own. Mouse positions are converted on arrival, with
 * the viewport of that moment.
 */
#include "engine/platform/window/SdlMessageQueue.h"

#include <SDL_events.h>

#include "engine/platform/CodePage.h"
#include "engine/platform/input/SdlKeys.h"

namespace Platform {
namespace {

/// The keys whose code is their character, and for which SDL sends no text.
bool IsControlCharacter(int key) {
    return key == HGEK_BACKSPACE || key == HGEK_TAB || key == HGEK_ENTER || key == HGEK_ESCAPE;
}

// A control key already carries its character when queued, so later text never overwrites it.
bool AwaitsCharacter(const WindowMessage& message) {
    return message.input.type == INPUT_KEYDOWN && message.input.chr == 0;
}

}  // namespace

void SdlMessageQueue::Add(const SDL_Event& event, const Viewport& viewport) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            AddKey(event);
            break;
        case SDL_TEXTINPUT:
            AddText(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            AddMouse(INPUT_MOUSEMOVE, 0, viewport.ToScreen({event.motion.x, event.motion.y}));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A button with no virtual key gives 0 and adds no message.
            if (const int key = VirtualKeyOfButton(event.button.button)) {
                AddMouse(event.type == SDL_MOUSEBUTTONDOWN ? INPUT_MBUTTONDOWN : INPUT_MBUTTONUP, key,
                         viewport.ToScreen({event.button.x, event.button.y}));
            }
            break;
        case SDL_MOUSEWHEEL:
            // A purely sideways turn has y at 0 and is dropped.
            if (event.wheel.y != 0) {
                // The wheel event carries no modifier keys, so their present state is asked for.
                AddInput({.type = INPUT_MOUSEWHEEL, .flags = InputFlagsOf(SDL_GetModState()), .wheel = event.wheel.y});
            }
            break;
        case SDL_WINDOWEVENT:
            AddWindowChange(event.window.event);
            break;
        case SDL_QUIT:
            m_messages.push_back({WindowMessage::Kind::Close});
            break;
        default:
            break;
    }
}

std::optional<WindowMessage> SdlMessageQueue::Take() {
    if (m_messages.empty()) {
        return std::nullopt;
    }
    // Copied before the pop, which destroys the element.
    const WindowMessage message = m_messages.front();
    m_messages.pop_front();
    return message;
}

void SdlMessageQueue::AddInput(const hgeInputEvent& input, bool isRepeat) {
    m_messages.push_back({WindowMessage::Kind::Input, input, isRepeat});
}

void SdlMessageQueue::AddKey(const SDL_Event& event) {
    // A key with no virtual code gives 0 and is dropped, on press and release alike.
    if (const int key = VirtualKeyOf(event.key.keysym)) {
        AddInput({.type = event.type == SDL_KEYDOWN ? INPUT_KEYDOWN : INPUT_KEYUP,
                  .key = key,
                  .flags = InputFlagsOf(event.key.keysym.mod),
                  .chr = IsControlCharacter(key) ? key : 0},
                 event.key.repeat != 0);
    }
}

/// SDL sends a key's text after the key. Composed text may come with no key at all.
void SdlMessageQueue::AddText(const char* utf8) {
    // Read as unsigned, a byte such as 0xE9 is stored as 233 and not as a negative number.
    for (const unsigned char character : Utf8ToCodePage(utf8)) {
        // Only the last message is looked at. If text of two characters follows a key press, the
        // first fills that press; the second finds it filled and gets a key-down that names no
        // key.
        if (m_messages.empty() || !AwaitsCharacter(m_messages.back())) {
            AddInput({.type = INPUT_KEYDOWN});
        }
        m_messages.back().input.chr = character;
    }
}

void SdlMessageQueue::AddMouse(hgeInputType type, int key, Pixel position) {
    AddInput({.type = type,
              .key = key,
              .flags = InputFlagsOf(SDL_GetModState()),
              .x = static_cast<float>(position.x),
              .y = static_cast<float>(position.y)});
}

// Other window changes, such as moves and new sizes, make no message.
void SdlMessageQueue::AddWindowChange(int change) {
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED) {
        m_messages.push_back({WindowMessage::Kind::Activated});
    } else if (change == SDL_WINDOWEVENT_FOCUS_LOST) {
        m_messages.push_back({WindowMessage::Kind::Deactivated});
    } else if (change == SDL_WINDOWEVENT_EXPOSED) {
        m_messages.push_back({WindowMessage::Kind::Paint});
    }
}

}  // namespace Platform
