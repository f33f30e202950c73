#pragma once

#include "engine/core/base/Geometry.h"
#include "engine/core/base/Trackable.h"

namespace Orvane {

/// A clip rectangle, in screen pixels, that a drawable applies around its own drawing. Clippers do not nest.
class CRenderClipper : public virtual Trackable {
public:
    virtual void SetClippingRect(float x, float y, float width, float height);
    virtual void ResetClippingRect() { m_enabled = false; }
    virtual void AssignClippingRect(const CRenderClipper& other);

    /// Without a rectangle, these two leave the clipping as it is.
    void ApplyClipping() const;
    void RestoreClipping() const;

private:
    bool m_enabled = false;
    Rect m_rect;
};

}  // namespace Orvane
