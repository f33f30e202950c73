/*
 * Turns mouse movement into a value from 0 to 1 and draws the knob at it. A press opens a drag by
 * filling m_dragValue, each Update then overwrites that from the mouse, and the release copies it
 * to m_value and empties it. Whether m_dragValue holds anything is therefore the whole drag state.
 */
#include "engine/widgets/Slider.h"

#include "engine/core/app/Mouse.h"
#include "engine/widgets/ControlPictures.h"

namespace Orvane {

void CSlider::SetBackgroundTexture(const std::string& name) {
    m_background = LoadControlPicture(name);
}

void CSlider::SetKnobTexture(const std::string& name) {
    m_knob = LoadControlPicture(name);
}

void CSlider::Update(float dt) {
    if (m_dragValue) {
        // With x at 100, a width of 105 and a knob of 5 the track starts at 102.5 and is 100 long,
        // so a mouse at 152.5 gives 0.5.
        const float offset = GetMousePosition().x - GetTrackStart();
        const float length = GetTrackLength();
        // A knob wider than the slider runs backwards; one as wide has only the two ends.
        m_dragValue = length != 0 ? Platform::Clamp(offset / length, 0, 1) : (offset > 0 ? 1 : 0);
        if (m_continuous) {
            // During the drag GetValue still returns the old value; GetCurrentValue has the new
            // one.
            FireAction();
        }
    }
    CGUIControl::Update(dt);
}

void CSlider::OnLeftButton(bool down) {
    if (down) {
        m_dragValue = m_value;
    } else if (m_dragValue) {
        // Stored before the action fires, so a handler that calls GetValue reads the new value.
        m_value = *m_dragValue;
        m_dragValue.reset();
        FireAction();
    }
}

void CSlider::Render() {
    StretchOver(m_background.get(), GetRect());
    if (m_knob) {
        m_knob->SetColor(Platform::Faded(Platform::kWhite, GetScrOpacity()));
        m_knob->Render(GetTrackStart() + GetCurrentValue() * GetTrackLength(), GetRect().y + GetRect().height / 2);
    }
}

}  // namespace Orvane
