#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/graphics/hgeSprite.h"
#include "engine/widgets/GUIControl.h"

namespace Orvane {

/// A knob that is dragged along the rectangle's width. The action fires when a drag ends, wherever the mouse is.
class CSlider : public CGUIControl {
public:
    void Update(float dt) override;
    void Render() override;
    void OnLeftButton(bool down) override;

    /// A drag changes it only when it ends.
    float GetValue() const { return m_value; }
    /// Neither clamps nor fires.
    void SetValue(float value) { m_value = value; }
    /// The value under the knob.
    float GetCurrentValue() const { return m_dragValue.value_or(m_value); }

    int GetKnobSize() const { return m_knobSize; }
    void SetKnobSize(int size) { m_knobSize = size; }
    /// Whether the action also fires in every frame of a drag.
    bool IsContinuous() const { return m_continuous; }
    void SetContinuous(bool continuous) { m_continuous = continuous; }

    void SetBackgroundTexture(const std::string& name);
    void SetKnobTexture(const std::string& name);

private:
    /// Where the knob's centre is at the value 0, and how far it can go from there.
    float GetTrackStart() const { return GetRect().x + static_cast<float>(m_knobSize) / 2; }
    float GetTrackLength() const { return GetRect().width - static_cast<float>(m_knobSize); }

    float m_value = 0;
    std::optional<float> m_dragValue;
    int m_knobSize = 5;
    bool m_continuous = false;
    std::shared_ptr<hgeSprite> m_background;
    std::shared_ptr<hgeSprite> m_knob;
};

}  // namespace Orvane
