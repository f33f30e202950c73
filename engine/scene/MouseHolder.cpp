/*
 * Keeps an invisible entity and the mouse pointer at one position, in both directions: each update
 * copies the pointer to the entity, and a move from elsewhere sends the pointer after the entity.
 * The flag m_warps tells the two apart.
 */
#include "engine/scene/MouseHolder.h"

#include "engine/core/app/Engine.h"
#include "engine/core/app/Mouse.h"
#include "engine/core/base/Handle.h"
#include "engine/scene/EntityManager.h"

CMouseHolder& CMouseHolder::Instance() {
    static Orvane::Handle<CMouseHolder> s_instance;
    if (!s_instance) {
        s_instance = new CMouseHolder;
    }
    return *s_instance;
}

CMouseHolder::CMouseHolder() {
    SetVisible(false);
    GetManager().AddEntity(this);
}

void CMouseHolder::Update(float /*dt*/) {
    const Orvane::Point mouse = Orvane::GetMousePosition();
    // Cleared around SetXY so that OnPositionChanged does not push the position just read back to
    // the pointer.
    m_warps = false;
    SetXY(mouse.x, mouse.y);
    m_warps = true;
}

void CMouseHolder::OnPositionChanged() {
    if (!m_warps) {
        return;
    }
    // An inactive window leaves the system pointer alone, but the engine's stored position is
    // still updated below.
    if (hgeRef()->System_IsActive()) {
        Orvane::SetMousePosition(GetX(), GetY());
    }
    QuorFramework::GetEngine()->StoreMouse({GetX(), GetY()});
}
