/*
 * Registers the music entity for scripts, with its playback, volume and fading calls.
 */
#include "engine/core/script/Module.h"
#include "engine/media/audio/MusicEntity.h"
#include "engine/media/bindings/Bindings.h"
#include "engine/scene/EntityManager.h"

using namespace Orvane;
using namespace QuorFramework;

void BindMusicEntity(Script::Module& module) {
    // Play and PlayMusic are two names for one method, so a change to PlayMusic reaches scripts
    // that use either.
    module.Class<CMusicEntity, CEntity>("MusicEntity")
        .Method("Play", &CMusicEntity::PlayMusic)
        .Method("PlayMusic", &CMusicEntity::PlayMusic)
        .Method("Stop", &CMusicEntity::StopMusic)
        .Method("Stop", &CEntity::Stop)
        .Method("StopMusic", &CMusicEntity::StopMusic)
        .Method("PauseMusic", &CMusicEntity::PauseMusic)
        .Method("SetVolume", &CMusicEntity::SetVolume)
        .Method("SetFadingRate", &CMusicEntity::SetFadingRate)
        .Method("GetFadingRate", &CMusicEntity::GetFadingRate)
        .Method("IsFading", &CMusicEntity::IsFading)
        .Method("IsPlaying", &CMusicEntity::IsPlaying);
    // The explicit argument type picks the CreateManaged instance that takes one string, which
    // scripts must pass.
    module.Function("CreateMusicEntity", &CreateManaged<CMusicEntity, const std::string&>);
}
