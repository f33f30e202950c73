/*
 * Registers the movie entity and its playback calls for scripts.
 */
#include "engine/core/script/Module.h"
#include "engine/media/bindings/Bindings.h"
#include "engine/media/movie/MovieEntity.h"
#include "engine/scene/EntityManager.h"

using namespace QuorFramework;

void BindMovieEntity(Script::Module& module) {
    module.Class<CMovieEntity, CEntity>("MovieEntity")
        .Method("PlayMovie", &CMovieEntity::PlayMovie)
        .Method("StopMovie", &CMovieEntity::StopMovie)
        .Method("IsPlaying", &CMovieEntity::IsPlaying)
        .Method("SetRepeat", &CMovieEntity::SetRepeat);
    // No constructor is registered above; this function makes the entity through CreateManaged and
    // takes no arguments.
    module.Function("CreateMovieEntity", &CreateManaged<CMovieEntity>);
}
