/*
 * Registers the sound entity for scripts, with its playback, volume, repetition and fading calls.
 */
#include "engine/core/script/Module.h"
#include "engine/media/audio/SoundEntity.h"
#include "engine/media/bindings/Bindings.h"
#include "engine/scene/EntityManager.h"

using namespace Orvane;
using namespace QuorFramework;

void BindSoundEntity(Script::Module& module) {
    // Play and PlaySound both lead to CSoundEntity::Play, so its signature cannot change for one
    // name alone.
    module.Class<CSoundEntity, CEntity>("SoundEntity")
        .Method("Play", &CSoundEntity::Play)
        .Method("PlaySound", &CSoundEntity::Play)
        .Method("StopSound", &CSoundEntity::StopSound)
        .Method("PauseSound", &CSoundEntity::PauseSound)
        .Method("SetVolume", &CSoundEntity::SetVolume)
        .Method("SetCyclic", &CSoundEntity::SetCyclic)
        .Method("SetFadingRate", &CSoundEntity::SetFadingRate)
        .Method("GetFadingRate", &CSoundEntity::GetFadingRate)
        .Method("SetFading", &CSoundEntity::SetFading)
        .Method("IsFading", &CSoundEntity::IsFading)
        .Method("IsPlaying", &CSoundEntity::IsPlaying);
    // As no constructor is registered, scripts make a sound here, passing the one string that the
    // explicit argument type calls for.
    module.Function("CreateSoundEntity", &CreateManaged<CSoundEntity, const std::string&>);
}
