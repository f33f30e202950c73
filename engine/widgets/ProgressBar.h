#pragma once

#include <memory>
#include <string>

#include "engine/platform/graphics/hgeSprite.h"
#include "engine/widgets/GUIControl.h"

namespace Orvane {

/// It neither tracks the mouse nor fades.
class CProgressBar : public CGUIControl {
public:
    void Update(float /*dt*/) override {}
    void Render() override;

    float GetProgress() const { return m_progress; }
    void SetProgress(float progress) { m_progress = Platform::Clamp(progress, 0, 1); }
    float GetVerticalMargin() const { return m_verticalMargin; }
    void SetVerticalMargin(float margin) { m_verticalMargin = margin; }
    float GetHorizontalMargin() const { return m_horizontalMargin; }
    void SetHorizontalMargin(float margin) { m_horizontalMargin = margin; }

    /// Drawn over the fill, so it wants to be a frame.
    void SetBackgroundTexture(const std::string& name);
    void SetProgressTexture(const std::string& name);

private:
    float m_progress = 0;
    float m_verticalMargin = 5;
    float m_horizontalMargin = 5;
    std::shared_ptr<hgeSprite> m_background;
    std::shared_ptr<hgeSprite> m_fill;
};

}  // namespace Orvane
