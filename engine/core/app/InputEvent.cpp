/*
 * Converts an event of the 2D engine into a CInputEvent: position and wheel are copied, and the
 * type is worked out from the event type. The key only tells the mouse buttons apart and is then
 * dropped.
 */
#include "engine/core/app/InputEvent.h"

namespace Orvane {
namespace {

EInputType ByButton(int key, EInputType left, EInputType right) {
    if (key == HGEK_LBUTTON) {
        return left;
    }
    // A middle button press becomes Other, so it is never taken for a left or right one.
    return key == HGEK_RBUTTON ? right : EInputType::Other;
}

EInputType TypeOf(const hgeInputEvent& event) {
    switch (event.type) {
        case INPUT_MBUTTONDOWN:
            return ByButton(event.key, EInputType::LeftDown, EInputType::RightDown);
        case INPUT_MBUTTONUP:
            return ByButton(event.key, EInputType::LeftUp, EInputType::RightUp);
        case INPUT_MOUSEMOVE:
            return EInputType::MouseMove;
        case INPUT_MOUSEWHEEL:
            return EInputType::Wheel;
        case INPUT_KEYDOWN:
            return EInputType::KeyDown;
        case INPUT_KEYUP:
            return EInputType::KeyUp;
        default:
            return EInputType::Other;
    }
}

}  // namespace

CInputEvent::CInputEvent(const hgeInputEvent& event) : CInputEvent(event.x, event.y, TypeOf(event), event.wheel) {}

}  // namespace Orvane
