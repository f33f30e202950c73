#pragma once

#include <utility>

#include "engine/scene/effectors/AnimationEffector.h"
#include "engine/scene/effectors/StartDelay.h"

namespace Orvane {

/// A keyed effector that can start late, and show its parent for only a part of the run.
class CAnimationEffectorEx : public QuorFramework::CAnimationEffector {
public:
    /// While one exists, a composition element is shown and hidden within its composition, and not as an entity.
    class CompositionScope {
    public:
        CompositionScope() = default;
        CompositionScope(const CompositionScope&) = delete;
        CompositionScope& operator=(const CompositionScope&) = delete;
        ~CompositionScope() { s_inComposition = m_before; }

    private:
        bool m_before = std::exchange(s_inComposition, true);
    };

    using CAnimationEffector::CAnimationEffector;

    void Update(float dt) override;

    /// The first values show at once.
    void PlayAt(float delay);
    /// The parent is visible between the two times, both included, and the run lasts at least until the second.
    void SetLifeTime(float start, float end);
    /// Unlike the base's, which Play uses, these two also show or hide the parent.
    void SetToStart();
    void SetToFinish();

    float GetDelayRemaining() const { return m_delay.GetRemaining(); }
    float GetLifeStart() const { return m_lifeStart; }
    float GetLifeEnd() const { return m_lifeEnd; }

private:
    void ApplyLifeTime();

    static inline bool s_inComposition = false;

    StartDelay m_delay;
    bool m_hasLifeTime = false;
    float m_lifeStart = 0;
    float m_lifeEnd = 0;
};

}  // namespace Orvane
