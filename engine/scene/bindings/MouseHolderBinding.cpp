/*
 * Makes CMouseHolder known to scripts as a CEntity, with no methods added.
 */
#include "engine/core/script/Module.h"
#include "engine/scene/MouseHolder.h"
#include "engine/scene/bindings/Bindings.h"

void BindMouseHolder(Script::Module& module) {
    module.Class<CMouseHolder, QuorFramework::CEntity>("CMouseHolder");
}
