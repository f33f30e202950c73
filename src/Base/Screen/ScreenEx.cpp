/*
 * Gives a screen its timer, its delegate and the means to fill it with animations. The flag
 * m_finished makes sure that the finish is reported once, whether it comes through ScreenDestroy,
 * a direct Finish or the deletion. The delegate hears of the finish before it hears of the
 * destruction.
 */
#include "src/Base/Screen/ScreenEx.h"

#include <utility>

#include "engine/core/script/LuaVM.h"
#include "engine/scene/EntityManager.h"
#include "engine/scene/sprites/AnimExEntity.h"
#include "engine/scene/sprites/Animation.h"

using namespace QuorFramework;

CScreenEx::CScreenEx(const std::string& name) : CScreenEntity(name) {
    GetManager().AddEntity(this);
}

void CScreenEx::Update(float dt) {
    CScreenEntity::Update(dt);
    // Timer::Update does not look at the pause flag, so the check belongs here.
    if (!m_timer.IsPaused()) {
        m_timer.Update(dt);
    }
}

void CScreenEx::Show() {
    OnShow();
    ScreenShow();
}

void CScreenEx::ScreenDestroy() {
    CScreenEntity::ScreenDestroy();
    Finish();
    // Stops the children again, including those that the finish hook or the delegate set going.
    StopChildren();
}

void CScreenEx::Finish() {
    // The flag is raised before the hook runs, so a hook that calls Finish again does nothing.
    if (!std::exchange(m_finished, true)) {
        OnFinish();
        ReportFinish();
    }
}

void CScreenEx::OnDeleting() {
    if (!std::exchange(m_finished, true)) {
        ReportFinish();
    }
    if (m_delegate) {
        m_delegate->ScreenWillBeDestroyed(this);
    }
}

void CScreenEx::ReportFinish() {
    if (m_delegate) {
        m_delegate->ScreenDidFinish(this);
    }
}

void CScreenEx::OnButtonMouseEnter(const std::string& name) {
    Orvane::CallScriptFunction("ScreenButtonMouseEnter", name);
}

void CScreenEx::OnButtonMouseLeave(const std::string& name) {
    Orvane::CallScriptFunction("ScreenButtonMouseLeave", name);
}

CAnimExEntity* CScreenEx::CreateAnimation(const std::string& textureName) {
    // First, so that a missing texture leaves no entity behind.
    auto animation = Orvane::CreateAnimationByTextureName(textureName);
    auto* entity = CreateManaged<CAnimExEntity>();
    entity->SetAnimation(std::move(animation));
    entity->AttachTo(this);
    return entity;
}

CAnimExEntity* CScreenEx::CreateAnimationByRef(const std::string& animationName) {
    auto* entity = CreateManaged<CAnimExEntity>();
    // If no animation is found, the child is still attached and returned, with none set.
    if (const auto animation = FindAnimation(animationName)) {
        entity->SetAnimationCopy(*animation);
    }
    entity->AttachTo(this);
    return entity;
}

void CScreenEx::AttachElement(CEntity& entity) {
    GetManager().AddEntity(&entity);
    entity.AttachTo(this);
}
