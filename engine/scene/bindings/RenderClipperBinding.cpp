/*
 * Gives scripts the clip rectangle's setters. Applying and restoring it are not bound, since the
 * drawable does both while it renders.
 */
#include "engine/core/script/Module.h"
#include "engine/scene/RenderClipper.h"
#include "engine/scene/bindings/Bindings.h"

using namespace Orvane;

void BindRenderClipper(Script::Module& module) {
    module.Class<CRenderClipper>("CRenderClipper")
        .Method("SetClippingRect", &CRenderClipper::SetClippingRect)
        .Method("ResetClippingRect", &CRenderClipper::ResetClippingRect)
        .Method("AssignClippingRect", &CRenderClipper::AssignClippingRect);
}
