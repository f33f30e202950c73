/*
 * Flips the state on a release over the box before the base fires the action, which so finds the
 * new state.
 */
#include "engine/widgets/CheckBox.h"

#include "engine/core/app/Mouse.h"
#include "engine/widgets/ControlPictures.h"

namespace Orvane {

void CCheckBox::SetOnTexture(const std::string& name) {
    m_on = LoadControlPicture(name);
}

void CCheckBox::SetOffTexture(const std::string& name) {
    m_off = LoadControlPicture(name);
}

void CCheckBox::OnLeftButton(bool down) {
    if (const Point mouse = GetMousePosition(); !down && TestPoint(mouse.x, mouse.y)) {
        // A state of 5 goes to 0, not to 1.
        m_state = m_state == 0 ? 1 : 0;
    }
    CGUIControl::OnLeftButton(down);
}

void CCheckBox::Render() {
    // Checked but without an on picture, it draws the off picture.
    const bool showsOn = m_state != 0 && m_on;
    if (showsOn) {
        m_on->SetColor(Platform::Faded(Platform::kWhite, GetScrOpacity()));
    }
    StretchOver(showsOn ? m_on.get() : m_off.get(), GetRect());
}

}  // namespace Orvane
