#pragma once

#include <string>

#include "engine/scene/effectors/AnimationEffectorEx.h"

/// A keyed effector that hands itself to the manager, which updates it.
class CAutoRegisterAnimationEffector : public Orvane::CAnimationEffectorEx {
public:
    CAutoRegisterAnimationEffector();

    using CEntity::AttachTo;
    /// An entity cannot be found by its name in the frame in which it was made.
    void AttachTo(const std::string& fullName);
};

CAutoRegisterAnimationEffector* CreateAnimationEffector();
