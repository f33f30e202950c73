/*
 * Gives scripts the particle system entity, with switches for its emission and for turning with
 * the entity, and a function that creates one from a file and a sprite name.
 */
#include "engine/core/script/Module.h"
#include "engine/scene/ParticleSystemEntity.h"
#include "engine/scene/bindings/Bindings.h"

void BindParticleSystemEntity(Script::Module& module) {
    module.Class<CParticleSystemEntity, QuorFramework::CEntity>("CParticleSystemEntity")
        .Method("SetGeneration", &CParticleSystemEntity::SetGeneration)
        .Method("AffectedByEntityAngle", &CParticleSystemEntity::AffectedByEntityAngle);
    module.Function("CreateParticleSystemEntity", &CreateParticleSystemEntity);
}
