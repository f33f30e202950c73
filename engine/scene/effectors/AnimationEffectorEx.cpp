#include "engine/scene/effectors/AnimationEffectorEx.h"

#include "engine/scene/compositions/CompositionElement.h"

namespace Orvane {

void CAnimationEffectorEx::Update(float dt) {
    if (!m_delay.Wait(dt)) {
        CAnimationEffector::Update(dt);
        ApplyLifeTime();
    }
}

void CAnimationEffectorEx::PlayAt(float delay) {
    m_delay.Start(delay);
    Play();
}

void CAnimationEffectorEx::SetLifeTime(float start, float end) {
    m_hasLifeTime = true;
    m_lifeStart = start;
    m_lifeEnd = end;
    ExtendAnimationTime(end);
}

void CAnimationEffectorEx::SetToStart() {
    CAnimationEffector::SetToStart();
    ApplyLifeTime();
}

void CAnimationEffectorEx::SetToFinish() {
    CAnimationEffector::SetToFinish();
    ApplyLifeTime();
}

void CAnimationEffectorEx::ApplyLifeTime() {
    CEntity* target = GetParent();
    if (!m_hasLifeTime || !target) {
        return;
    }
    const bool visible = m_lifeStart <= GetCurrentTime() && GetCurrentTime() <= m_lifeEnd;
    if (auto* element = s_inComposition ? dynamic_cast<CCompositionElement*>(target) : nullptr) {
        element->SetVisible(visible);
    } else if (target->IsVisible() != visible) {
        target->SetVisible(visible);
    }
}

}  // namespace Orvane
