/*
 * Gives scripts the Flash entity and its playback controls, under the same names as in C++.
 */
#include "engine/core/script/Module.h"
#include "engine/media/bindings/Bindings.h"
#include "engine/media/flash/FlashEntity.h"

using namespace QuorFramework;

// An entity from the bare constructor has no player yet, so a script must call Start on it before
// the other methods have an effect.
void BindFlashEntity(Script::Module& module) {
    module.Class<CFlashEntity, CEntity>("CFlashEntity")
        .Constructor<>()
        .Method("Start", &CFlashEntity::Start)
        .Method("SetQuality", &CFlashEntity::SetQuality)
        .Method("IsPlaying", &CFlashEntity::IsPlaying)
        .Method("Pause", &CFlashEntity::Pause)
        .Method("Unpause", &CFlashEntity::Unpause)
        .Method("Back", &CFlashEntity::Back)
        .Method("Rewind", &CFlashEntity::Rewind)
        .Method("Forward", &CFlashEntity::Forward)
        .Method("GotoFrame", &CFlashEntity::GotoFrame)
        .Method("GetCurrentFrame", &CFlashEntity::GetCurrentFrame)
        .Method("GetTotalFrames", &CFlashEntity::GetTotalFrames)
        .Method("GetLoopPlay", &CFlashEntity::GetLoopPlay)
        .Method("SetLoopPlay", &CFlashEntity::SetLoopPlay);
    // Creates and starts in one call, with no listener attached.
    module.Function("CreateFlashEntity", &CreateFlashEntity);
}
