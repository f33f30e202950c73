#pragma once

#include <string>

#include "engine/core/base/Geometry.h"
#include "engine/scene/RenderClipper.h"
#include "src/Base/Screen/ScreenEx.h"

/// Scrolls the credits upwards through a rectangle. Any of its buttons closes it.
class CreditsScreen : public CScreenEx, public Orvane::CRenderClipper {
public:
    explicit CreditsScreen(const std::string& name);

    void Update(float dt) override;
    void Render() override;
    void OnFocusGained() override {}
    void OnFocusLost() override {}
    void ScreenDestroy() override;
    void OnButtonPress(const std::string& name) override;
    void OnButtonPressed(const std::string& name) override { OnButtonPress(name); }
    void OnButtonMouseEnter(const std::string& name) override;

    /// The list starts again, from just below the rectangle.
    void SetRect(float x, float y, float width, float height);
    /// A screen that is not cyclic pauses, and its children with it, once the list has passed.
    void SetCyclic(bool cyclic) { m_cyclic = cyclic; }
    /// In pixels a second.
    void SetSpeed(float speed) { m_speed = speed; }

private:
    void Rewind() { m_position = m_area.y + m_area.height; }
    bool HasPassed() const { return m_contentHeight > 0 && m_position < m_area.y - m_contentHeight; }
    /// Where an item stands on the screen, given its unscaled distance from the top of the list.
    Orvane::Point Locate(float offset) const;
    void RenderLogos() const;
    /// Returns the unscaled height of the list.
    float RenderTexts() const;

    Orvane::Rect m_area;
    float m_position = 0;
    float m_speed = 30;
    float m_contentHeight = 0;  ///< As last drawn.
    bool m_cyclic = true;
};
