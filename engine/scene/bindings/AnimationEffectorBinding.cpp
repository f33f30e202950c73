/*
 * Gives scripts the two animation effector classes, the second built on the first and both on
 * CEntity. Scripts steer playback, keys and timing through the second, which is also the only one
 * of the two given a constructor here.
 */
#include "engine/core/script/Module.h"
#include "engine/scene/bindings/Bindings.h"
#include "engine/scene/effectors/AnimationEffectorEx.h"

using namespace Orvane;
using namespace QuorFramework;

void BindAnimationEffector(Script::Module& module) {
    // The script names do not match the C++ ones: AnimationEffector in a script is
    // CAnimationEffectorEx, while CAnimationEffector goes by QuorAnimationEffector.
    module.Class<CAnimationEffector, CEntity>("QuorAnimationEffector")
        .Method("SetAnimationTime", &CAnimationEffector::SetAnimationTime);
    // SetAnimationTime is bound again, so a call on this class goes to the entry made from
    // CAnimationEffectorEx.
    module.Class<CAnimationEffectorEx, CAnimationEffector>("AnimationEffector")
        .Constructor<>()
        .Method("AttachTo", &CAnimationEffectorEx::AttachTo)
        .Method("SetMode", &CAnimationEffectorEx::SetMode)
        .Method("SetKey", &CAnimationEffectorEx::SetKey)
        .Method("Play", &CAnimationEffectorEx::Play)
        .Method("Stop", &CAnimationEffectorEx::Stop)
        .Method("IsPaused", &CAnimationEffectorEx::IsPaused)
        .Method("Destroy", &CAnimationEffectorEx::Destroy)
        .Method("SetLifeTime", &CAnimationEffectorEx::SetLifeTime)
        .Method("SetAnimationTime", &CAnimationEffectorEx::SetAnimationTime)
        .Method("PlayAt", &CAnimationEffectorEx::PlayAt)
        .Method("SetToStart", &CAnimationEffectorEx::SetToStart)
        .Method("SetToFinish", &CAnimationEffectorEx::SetToFinish)
        .Method("EraseAllKeys", &CAnimationEffectorEx::EraseAllKeys)
        .Method("SetCurrentTime", &CAnimationEffectorEx::SetCurrentTime);
}
