#pragma once

#include <string>

#include "engine/core/app/Responder.h"
#include "engine/core/app/Tree.h"
#include "engine/core/base/Transform2D.h"

namespace Orvane {

/// A node of the application's own tree, which is drawn over the scene and receives mouse events.
class CElement : public CResponder, public CTreeBranch<CElement> {
public:
    virtual void Update(float dt);
    /// Draws the visible children. A subclass draws itself and calls this.
    virtual void Render(int frame);
    virtual bool ContainsPoint(float /*x*/, float /*y*/) const { return false; }
    virtual void OnPositionChanged(float /*x*/, float /*y*/) { m_transformDirty = true; }
    virtual void OnScaleChanged(float /*x*/, float /*y*/) { m_transformDirty = true; }
    virtual void OnPivotChanged(float /*x*/, float /*y*/) { m_transformDirty = true; }
    virtual void OnAngleChanged(float /*angle*/) { m_transformDirty = true; }
    /// Works out the world transform at most once a frame, and only if it or a parent's has changed.
    virtual void UpdateTransform(int frame);

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    /// The application does not update a top-level element that is suspended.
    bool IsSuspended() const { return m_suspended; }
    void Suspend() { m_suspended = true; }
    void Resume() { m_suspended = false; }
    /// Of the element itself, not of its children.
    bool IgnoresMouse() const { return m_ignoresMouse; }
    void SetIgnoresMouse(bool ignores) { m_ignoresMouse = ignores; }

    float GetX() const { return m_position.x; }
    float GetY() const { return m_position.y; }
    int GetZ() const { return m_z; }
    Point GetPivot() const { return m_pivot; }
    const CTransform2D& GetWorldTransform() const { return m_worldTransform; }

    void SetPosition(float x, float y);
    void SetScale(float x, float y);
    void SetPivot(float x, float y);
    void SetAngle(float angle);
    void SetZ(int z);

private:
    std::string m_name;
    bool m_visible = true;
    bool m_suspended = false;
    bool m_ignoresMouse = false;
    Point m_position;
    Point m_scale{1, 1};
    Point m_pivot;
    float m_angle = 0;
    int m_z = 0;
    CTransform2D m_worldTransform;
    bool m_transformDirty = true;
    int m_transformFrame = 0;
};

}  // namespace Orvane
