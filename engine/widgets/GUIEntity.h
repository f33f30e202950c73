#pragma once

#include "engine/core/base/Geometry.h"
#include "engine/scene/Entity.h"

namespace QuorFramework {

/// A mouse-aware entity of a simpler family than the controls. It competes for the mouse with its own kind only.
class CGUIEntity : public CEntity {
public:
    CGUIEntity();

    void Update(float /*dt*/) override { UpdateMouse(); }
    /// Centres the rectangle on the screen position.
    void OnPositionChanged() override;

    virtual void OnMouseOver(bool /*entered*/) {}
    virtual void OnLeftButton(bool /*down*/) {}
    virtual void OnRightButton(bool /*down*/) {}
    /// The right and bottom edges are outside.
    virtual bool TestPoint(float x, float y) const;

    const Orvane::Rect& GetRect() const { return m_rect; }
    void SetRect(float x, float y, float width, float height) { m_rect = {x, y, width, height}; }
    /// Centred on the screen position.
    void SetSize(float width, float height);

private:
    void UpdateMouse();
    bool IsCovered(Orvane::Point mouse) const;
    void TakePresses();
    void TakeReleases();

    Orvane::Rect m_rect;
    bool m_mouseOver = false;
    bool m_leftPressed = false;
    bool m_rightPressed = false;
};

}  // namespace QuorFramework
