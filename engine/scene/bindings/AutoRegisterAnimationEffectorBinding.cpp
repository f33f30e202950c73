/*
 * Gives scripts an effector class that adds a second way to attach, and the function that creates
 * one.
 */
#include "engine/core/script/Module.h"
#include "engine/scene/bindings/Bindings.h"
#include "engine/scene/effectors/AutoRegisterAnimationEffector.h"

void BindAutoRegisterAnimationEffector(Script::Module& module) {
    // Both entries share the name AttachTo: one is CEntity's, the other takes a string.
    // Script::Form selects the overload by its argument types.
    module.Class<CAutoRegisterAnimationEffector, Orvane::CAnimationEffectorEx>("AutoRegAnimationEffector")
        .Method("AttachTo", &QuorFramework::CEntity::AttachTo)
        .Method("AttachTo", Script::Form<const std::string&>(&CAutoRegisterAnimationEffector::AttachTo));
    module.Function("CreateAnimationEffector", &CreateAnimationEffector);
}
