/*
 * Updates and draws a tree of elements from parent to child, bringing world transforms up to date
 * just before drawing. The placement setters store a value, then call a hook that by default marks
 * the transform as stale; UpdateTransform later rebuilds it on top of the parent's.
 */
#include "engine/core/app/Element.h"

namespace Orvane {

void CElement::Update(float dt) {
    for (const auto& child : GetChildren()) {
        child->Update(dt);
    }
}

void CElement::Render(int frame) {
    SortChildren();
    UpdateTransform(frame);
    for (const auto& child : GetChildren()) {
        if (child->IsVisible()) {
            child->UpdateTransform(frame);
            child->Render(frame);
        }
    }
}

void CElement::UpdateTransform(int frame) {
    if (m_transformFrame == frame) {
        return;
    }
    auto* parent = dynamic_cast<CElement*>(GetParent());
    if (parent) {
        parent->UpdateTransform(frame);
    }
    // A parent whose frame number matches was rebuilt in this frame, so the child has to follow
    // even if nothing of its own changed.
    if (!m_transformDirty && !(parent && parent->m_transformFrame == frame)) {
        return;
    }
    m_transformDirty = false;
    m_transformFrame = frame;

    // A flip on one axis reverses the sense of rotation: a parent scale of (-1, 1) has the product
    // -1, so 30 becomes -30. Flips on both axes cancel out.
    const bool mirrored = parent && parent->m_scale.x * parent->m_scale.y < 0;
    m_worldTransform = CTransform2D::Placement(m_pivot, m_scale, mirrored ? -m_angle : m_angle, m_position);
    if (parent) {
        m_worldTransform.Multiply(parent->m_worldTransform);
    }
}

void CElement::SetPosition(float x, float y) {
    m_position = {x, y};
    OnPositionChanged(x, y);
}

void CElement::SetScale(float x, float y) {
    m_scale = {x, y};
    OnScaleChanged(x, y);
}

void CElement::SetPivot(float x, float y) {
    m_pivot = {x, y};
    OnPivotChanged(x, y);
}

void CElement::SetAngle(float angle) {
    m_angle = angle;
    OnAngleChanged(angle);
}

// Only a real change of z asks the parent to sort again, which it does at its next Render.
void CElement::SetZ(int z) {
    if (std::exchange(m_z, z) != z && GetParent()) {
        GetParent()->SetNeedsSort();
    }
}

}  // namespace Orvane
