/*
 * Gives scripts the region entity: they create one, add its corners in order around the outline,
 * and test points against it.
 */
#include "engine/core/script/Module.h"
#include "engine/scene/RegionEntity.h"
#include "engine/scene/bindings/Bindings.h"

void BindRegionEntity(Script::Module& module) {
    module.Class<CRegionEntity, QuorFramework::CEntity>("CRegionEntity")
        .Method("AddPoint", &CRegionEntity::AddPoint)
        .Method("Intersect", &CRegionEntity::Intersect);
    module.Function("CreateRegionEntity", &CreateRegionEntity);
}
