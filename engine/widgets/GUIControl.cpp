/*
 * Polls the mouse and one key for each control, and fires its action on a click or on the key.
 * Every control enters g_controls when built, and its update compares it with the others there.
 * Hover is settled before presses and releases, because OnLeftButton reads m_mouseOver to tell a
 * click from a release elsewhere.
 */
#include "engine/widgets/GUIControl.h"

#include "engine/core/app/Engine.h"
#include "engine/core/base/HandleList.h"
#include "engine/core/notifications/ScriptInvocationArg.h"
#include "engine/media/audio/AudioManager.h"
#include "engine/widgets/MouseRivalry.h"

using QuorFramework::GetEngine;

namespace Orvane {
namespace {

HandleList<CGUIControl> g_controls;

bool IsReleased(int button) {
    const HGE& hge = GetEngine()->GetHGE();
    // The second test catches a button that went up in a frame when this control did not poll.
    return hge.Input_KeyUp(button) || !hge.Input_GetKeyState(button);
}

}  // namespace

CGUIControl::CGUIControl() {
    g_controls.Add(this);
}

void CGUIControl::SetAction(const std::string& function) {
    SetAction(function, {});
}

void CGUIControl::SetAction(const std::string& method, const Script::Object& object) {
    m_action = new CScriptInvocationArg<CGUIControl*>(method, object);
}

void CGUIControl::FireAction() {
    if (!m_enabled) {
        return;
    }
    if (!m_actionSound.empty()) {
        GetEngine()->GetAudioManager().PlaySound(m_actionSound, false);
    }
    // The counted pointer keeps the action alive while it runs, even if it sets another action on
    // this control.
    if (const CPointer<Action> running = m_action.Get()) {
        running->Invoke(this);
    }
}

void CGUIControl::OnPositionChanged() {
    CEntity::OnPositionChanged();
    m_rect.x = GetX();
    m_rect.y = GetY();
}

bool CGUIControl::TestPoint(float x, float y) const {
    return x >= m_rect.x && x <= m_rect.Right() && y >= m_rect.y && y <= m_rect.Bottom();
}

void CGUIControl::OnLeftButton(bool down) {
    // TakeReleases clears m_leftPressed only after this call, so the flag still tells of the press
    // here.
    if (!down && m_leftPressed && m_mouseOver) {
        FireAction();
    }
}

void CGUIControl::Update(float /*dt*/) {
    if (m_keyEquivalent > 0 && GetEngine()->GetHGE().Input_KeyDown(m_keyEquivalent)) {
        FireAction();
    }
    UpdateMouse();
}

void CGUIControl::UpdateMouse() {
    const Point mouse = GetEngine()->GetMouse();
    if (!TestPoint(mouse.x, mouse.y)) {
        SetMouseOver(false);
        // Outside the control a press can end, but none can begin.
        TakeReleases();
    } else if (WinsMouse(mouse)) {
        SetMouseOver(true);
        // Presses go first, so that a press and release within one frame still make a click.
        TakePresses();
        TakeReleases();
    } else {
        // A press stays open for as long as another control covers the mouse.
        SetMouseOver(false);
    }
}

// One claiming rival above this control ends the search. Any other claiming rival met before that
// loses its hover at once, without waiting for its own update.
bool CGUIControl::WinsMouse(Point mouse) {
    for (CGUIControl* rival : g_controls) {
        if (rival == this || !QuorFramework::ClaimsMouse(*rival, mouse)) {
            continue;
        }
        if (LiesUnder(*this, *rival)) {
            return false;
        }
        rival->OnMouseOver(false);
        rival->m_mouseOver = false;
    }
    return true;
}

void CGUIControl::SetMouseOver(bool over) {
    if (m_mouseOver != over) {
        OnMouseOver(over);
        m_mouseOver = over;
    }
}

void CGUIControl::TakePresses() {
    const HGE& hge = GetEngine()->GetHGE();
    if (!m_leftPressed && hge.Input_KeyDown(HGEK_LBUTTON)) {
        OnLeftButton(true);
        m_leftPressed = true;
    }
    if (!m_rightPressed && hge.Input_KeyDown(HGEK_RBUTTON)) {
        OnRightButton(true);
        m_rightPressed = true;
    }
}

void CGUIControl::TakeReleases() {
    if (m_leftPressed && IsReleased(HGEK_LBUTTON)) {
        OnLeftButton(false);
        m_leftPressed = false;
    }
    if (m_rightPressed && IsReleased(HGEK_RBUTTON)) {
        OnRightButton(false);
        m_rightPressed = false;
    }
}

}  // namespace Orvane
