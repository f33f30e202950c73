#pragma once

#include "engine/scene/effectors/AutoRegisterAnimationEffector.h"

using Channel = QuorFramework::CAnimationEffector::Channel;

/// Takes one value of the entity from here to there, with an effector that stays its child.
inline CAutoRegisterAnimationEffector* Tween(QuorFramework::CEntity& entity, Channel channel, float from, float to,
                                             float seconds) {
    CAutoRegisterAnimationEffector* effector = CreateAnimationEffector();
    effector->AttachTo(&entity);
    effector->SetKey(channel, 0, from);
    effector->SetKey(channel, seconds, to);
    effector->Play();
    return effector;
}
