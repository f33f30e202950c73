/*
 * Gives scripts the class CompositionElement, an entity with a texture, an effector and a parent
 * element, and a function to create one.
 */
#include "engine/core/script/Module.h"
#include "engine/scene/bindings/Bindings.h"
#include "engine/scene/compositions/CompositionElement.h"

using namespace Orvane;

void BindCompositionElement(Script::Module& module) {
    // SetVisible is also bound for CEntity; the entry here is made from CCompositionElement, so it
    // is the one that belongs to elements.
    module.Class<CCompositionElement, QuorFramework::CEntity>("CompositionElement")
        .Method("GetTexture", &CCompositionElement::GetTexture)
        .Method("GetEffector", &CCompositionElement::GetEffector)
        .Method("GetParentElement", &CCompositionElement::GetParentElement)
        .Method("SetParentElement", &CCompositionElement::SetParentElement)
        .Method("SetHotSpot", &CCompositionElement::SetHotSpot)
        .Method("SetVisible", &CCompositionElement::SetVisible)
        .Method("SetBlendColor", &CCompositionElement::SetBlendColor)
        .Method("SetFrameSynchronizationActive", &CCompositionElement::SetFrameSynchronizationActive);
    module.Function("CreateCompositionElement", &CreateCompositionElement);
}
