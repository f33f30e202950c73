/*
 * Polls the mouse for the entities listed in g_guiEntities. Each update works out hit, cover and
 * hover, then passes on presses and releases. An entity changes only its own hover, so a covered
 * one drops it in its own update.
 */
#include "engine/widgets/GUIEntity.h"

#include "engine/core/app/Engine.h"
#include "engine/core/base/HandleList.h"
#include "engine/widgets/MouseRivalry.h"

namespace QuorFramework {
namespace {

Orvane::HandleList<CGUIEntity> g_guiEntities;

}  // namespace

CGUIEntity::CGUIEntity() {
    g_guiEntities.Add(this);
}

void CGUIEntity::SetSize(float width, float height) {
    // A screen x of 100 and a width of 40 put the left edge at 80.
    SetRect(GetScrX() - width / 2, GetScrY() - height / 2, width, height);
}

void CGUIEntity::OnPositionChanged() {
    CEntity::OnPositionChanged();
    // The size stays the same; the call moves the corner along with the centre.
    SetSize(m_rect.width, m_rect.height);
}

bool CGUIEntity::TestPoint(float x, float y) const {
    return x >= m_rect.x && x < m_rect.Right() && y >= m_rect.y && y < m_rect.Bottom();
}

void CGUIEntity::UpdateMouse() {
    const Orvane::Point mouse = GetEngine()->GetMouse();
    const bool hit = TestPoint(mouse.x, mouse.y);
    const bool covered = hit && IsCovered(mouse);
    if (const bool over = hit && !covered; over != m_mouseOver) {
        OnMouseOver(over);
        m_mouseOver = over;
    }
    if (m_mouseOver) {
        TakePresses();
    }
    // Only a hit can be covered, so a release outside the rectangle still closes a press that
    // began inside.
    if (!covered) {
        TakeReleases();
    }
}

bool CGUIEntity::IsCovered(Orvane::Point mouse) const {
    for (const CGUIEntity* rival : g_guiEntities) {
        if (ClaimsMouse(*rival, mouse) && LiesUnder(*this, *rival)) {
            return true;
        }
    }
    return false;
}

void CGUIEntity::TakePresses() {
    const HGE& hge = GetEngine()->GetHGE();
    if (hge.Input_KeyDown(HGEK_LBUTTON)) {
        OnLeftButton(true);
        m_leftPressed = true;
    }
    if (hge.Input_KeyDown(HGEK_RBUTTON)) {
        OnRightButton(true);
        m_rightPressed = true;
    }
}

void CGUIEntity::TakeReleases() {
    const HGE& hge = GetEngine()->GetHGE();
    // A release is passed on only after a press that this entity took.
    if (m_leftPressed && hge.Input_KeyUp(HGEK_LBUTTON)) {
        OnLeftButton(false);
        m_leftPressed = false;
    }
    if (m_rightPressed && hge.Input_KeyUp(HGEK_RBUTTON)) {
        OnRightButton(false);
        m_rightPressed = false;
    }
}

}  // namespace QuorFramework
