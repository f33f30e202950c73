/*
 * Keeps the links between parents and children, and converts between values relative to the parent
 * and values on the screen. Getters climb to the root on each call and nothing is cached, so
 * moving a parent needs no update of stored values below it. Changes that affect drawing order,
 * activity or lifetime are reported to the manager, which does the sorting and the deleting.
 * Attaching, detaching and abandoning end in ReviewHold, which passes an abandoned entity to the
 * manager once nothing holds it.
 */
#include "engine/scene/Entity.h"

#include <algorithm>
#include <utility>

#include "engine/core/app/Engine.h"
#include "engine/core/base/Geometry.h"
#include "engine/platform/Numbers.h"
#include "engine/scene/EntityManager.h"
#include "engine/scene/effectors/Effector.h"

namespace QuorFramework {
namespace {

float DivideOrKeep(float value, float divisor, float old) {
    return divisor == 0 ? old : value / divisor;
}

}  // namespace

CEntity::CEntity() : m_manager(GetEngine()->GetEntityManager()) {}

// Children are let go, not deleted; each Detach shortens the list, which ends the loop. The entity
// itself uses Unlink, because Detach would review its hold and could discard it in the middle of
// its destruction.
CEntity::~CEntity() {
    Unlink();
    while (!m_children.empty()) {
        m_children.back()->Detach();
    }
    m_manager.Forget(this);
}

void CEntity::Hide() {
    m_hidden = true;
    UpdateRenderState();
}

void CEntity::Show() {
    m_hidden = false;
    UpdateRenderState();
}

void CEntity::SetVisible(bool visible) {
    m_visible = visible;
    UpdateRenderState();
}

// An override that doesn't call this version cuts its descendants off from the news.
void CEntity::OnPositionChanged() {
    for (CEntity* child : m_children) {
        child->OnPositionChanged();
    }
}

void CEntity::OnScaleChanged() {
    for (CEntity* child : m_children) {
        child->OnScaleChanged();
    }
}

float CEntity::GetScale() const {
    return std::max(m_scaleX, m_scaleY);
}

void CEntity::SetActive(bool active) {
    m_active = active;
    // The manager keeps its own copy of the flag for admitted entities, which would go stale
    // without this call.
    m_manager.OnActiveChanged(*this);
}

void CEntity::SetXY(float x, float y) {
    m_x = x;
    m_y = y;
    OnPositionChanged();
}

void CEntity::SetZ(float z) {
    m_z = z;
    m_manager.SetNeedsSort();
}

void CEntity::SetLayer(float layer) {
    m_layer = layer;
    m_manager.SetNeedsSort();
}

void CEntity::SetOpacity(float opacity) {
    m_opacity = Platform::Clamp(opacity, 0, 1);
}

void CEntity::SetScales(float scaleX, float scaleY) {
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    OnScaleChanged();
}

// With the parent at x 100, scale 2 and angle 0, a child at x 10 lands at 120.
CEntity::Placement CEntity::GetScrPlacement() const {
    if (!m_parent) {
        return {m_x, m_y, m_angle, m_scaleX, m_scaleY};
    }
    const Placement parent = m_parent->GetScrPlacement();
    Orvane::Point offset{m_x * parent.scaleX, m_y * parent.scaleY};
    if (parent.angle != 0) {
        offset = Orvane::RotateAbout(offset, {}, parent.angle);
    }
    return {parent.x + offset.x, parent.y + offset.y, m_angle + parent.angle, m_scaleX * parent.scaleX,
            m_scaleY * parent.scaleY};
}

float CEntity::GetScrXUnrotated() const {
    return m_parent ? m_parent->GetScrXUnrotated() + m_x * m_parent->GetScrScaleX() : m_x;
}

float CEntity::GetScrYUnrotated() const {
    return m_parent ? m_parent->GetScrYUnrotated() + m_y * m_parent->GetScrScaleY() : m_y;
}

float CEntity::GetScrZ() const {
    return m_parent ? m_z + m_parent->GetScrZ() : m_z;
}

float CEntity::GetLayer() const {
    return m_layer == 0 && m_parent ? m_parent->GetLayer() : m_layer;
}

float CEntity::GetScrAngle() const {
    return m_parent ? m_angle + m_parent->GetScrAngle() : m_angle;
}

float CEntity::GetScrOpacity() const {
    return m_parent ? m_opacity * m_parent->GetScrOpacity() : m_opacity;
}

float CEntity::GetScrScaleX() const {
    return m_parent ? m_scaleX * m_parent->GetScrScaleX() : m_scaleX;
}

float CEntity::GetScrScaleY() const {
    return m_parent ? m_scaleY * m_parent->GetScrScaleY() : m_scaleY;
}

float CEntity::GetScrScale() const {
    return std::max(GetScrScaleX(), GetScrScaleY());
}

std::string CEntity::GetFullName() const {
    return m_parent ? m_parent->GetFullName() + "." + m_name : m_name;
}

void CEntity::SetScrXY(float x, float y) {
    if (!m_parent) {
        return SetXY(x, y);
    }
    // Undoes GetScrPlacement in reverse order: subtract, turn back, then divide. Under an
    // unrotated parent at x 100 with scale 2, screen x 120 gives local x 10.
    const Placement parent = m_parent->GetScrPlacement();
    const Orvane::Point offset = Orvane::RotateAbout({x - parent.x, y - parent.y}, {}, -parent.angle);
    SetXY(DivideOrKeep(offset.x, parent.scaleX, m_x), DivideOrKeep(offset.y, parent.scaleY, m_y));
}

void CEntity::SetScrZ(float z) {
    SetZ(m_parent ? z - m_parent->GetScrZ() : z);
    OnPositionChanged();
}

void CEntity::SetScrOpacity(float opacity) {
    // Not passed through SetOpacity, as the local value may exceed 1: full opacity under a parent
    // at 0.5 needs 2.
    m_opacity = DivideOrKeep(Platform::Clamp(opacity, 0, 1), m_parent ? m_parent->GetScrOpacity() : 1, m_opacity);
}

float CEntity::ToLocalScaleX(float scale) const {
    return DivideOrKeep(scale, m_parent ? m_parent->GetScrScaleX() : 1, m_scaleX);
}

float CEntity::ToLocalScaleY(float scale) const {
    return DivideOrKeep(scale, m_parent ? m_parent->GetScrScaleY() : 1, m_scaleY);
}

void CEntity::AttachTo(CEntity* target) {
    if (!target || !CanAttachTo(*target)) {
        return;
    }
    // Detach here could discard an abandoned entity while it is between two parents.
    Unlink();
    m_parent = target;
    m_placeInParent = target->m_children.insert(target->m_children.end(), this);
    m_manager.SetNeedsSort();
    ReviewHold();
    UpdateRenderState();
    OnAttached();
}

bool CEntity::CanAttachTo(const CEntity& target) const {
    // Starts with the levels that this entity brings along, then adds one for each level from the
    // target up. A subtree of height 2 fits under a target at depth 498, but not at 499.
    int depth = GetHeight();
    for (const CEntity* ancestor = &target; ancestor; ancestor = ancestor->m_parent) {
        if (ancestor == this || ++depth > kMaxDepth) {
            return false;
        }
    }
    return true;
}

int CEntity::GetHeight() const {
    int below = 0;
    for (const CEntity* child : m_children) {
        below = std::max(below, child->GetHeight());
    }
    return below + 1;
}

void CEntity::Detach() {
    Unlink();
    ReviewHold();
}

void CEntity::Unlink() {
    if (m_parent) {
        m_parent->m_children.erase(m_placeInParent);
        m_parent = nullptr;
        m_manager.SetNeedsSort();
    }
}

void CEntity::Destroy() {
    if (!std::exchange(m_destroyed, true)) {
        m_manager.NoteDestroyed();
    }
    // Runs even if the entity was marked before, so children attached since then are marked too.
    for (CEntity* child : m_children) {
        child->Destroy();
    }
}

void CEntity::DestroyChildren() {
    while (!m_children.empty()) {
        m_children.back()->Destroy();
        m_children.back()->Detach();
    }
}

void CEntity::DestroyEffectors() {
    // Detach erases from m_children, which would break a loop over the list itself.
    for (CEntity* child : CopyChildren()) {
        if (dynamic_cast<CEffector*>(child)) {
            child->Destroy();
            child->Detach();
        }
    }
}

// Carries the hidden state down, so that no child has to climb for it. An entity that is merely
// not visible leaves its children drawn.
void CEntity::UpdateRenderState(bool underHidden) {
    const bool hidden = underHidden || m_hidden;
    if (m_visible && !m_destroyed && !hidden) {
        m_manager.AddToRenderList(this);
    } else {
        m_manager.RemoveFromRenderList(this);
    }
    for (CEntity* child : m_children) {
        child->UpdateRenderState(hidden);
    }
}

void CEntity::Abandon() {
    m_abandoned = true;
    ReviewHold();
}

void CEntity::ReviewHold() {
    HoldChanged();
    if (m_abandoned && !IsHeld()) {
        // Discard changes the owner, which leads back here; by then the entity counts as held, so
        // it goes no further.
        m_manager.Discard(this);
    }
}

}  // namespace QuorFramework
