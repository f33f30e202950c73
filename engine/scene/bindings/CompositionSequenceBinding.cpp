/*
 * Gives scripts the class CompositionSequence, which plays a composition over time, and a function
 * to create one. Scripts control its playback, speed, duration and end action, and add, remove or
 * look up its elements. As it is itself an element, what is bound for CompositionElement and
 * CEntity applies as well.
 */
#include "engine/core/script/Module.h"
#include "engine/scene/bindings/Bindings.h"
#include "engine/scene/compositions/CompositionSequence.h"

using namespace Orvane;

void BindCompositionSequence(Script::Module& module) {
    // With CRenderClipper as a second base, the clip rectangle methods come from BindRenderClipper
    // and are not repeated here. Rewind has one form for a float and one for a bool; Script::Form
    // names the one meant, since a bare &CCompositionSequence::Rewind would be ambiguous.
    module.Class<CCompositionSequence, CCompositionElement, CRenderClipper>("CompositionSequence")
        .Method("Play", &CCompositionSequence::Play)
        .Method("PlayAt", &CCompositionSequence::PlayAt)
        .Method("AddElement", &CCompositionSequence::AddElement)
        .Method("RemoveElement", &CCompositionSequence::RemoveElement)
        .Method("GetDuration", &CCompositionSequence::GetDuration)
        .Method("SetDuration", &CCompositionSequence::SetDuration)
        .Method("GetSpeed", &CCompositionSequence::GetSpeed)
        .Method("SetSpeed", &CCompositionSequence::SetSpeed)
        .Method("IsCyclic", &CCompositionSequence::IsCyclic)
        .Method("SetCyclic", &CCompositionSequence::SetCyclic)
        .Method("RegisterParentInfo", &CCompositionSequence::RegisterParentInfo)
        .Method("Rewind", Script::Form<float>(&CCompositionSequence::Rewind))
        .Method("Rewind", Script::Form<bool>(&CCompositionSequence::Rewind))
        .Method("DestroysOnEnd", &CCompositionSequence::DestroysOnEnd)
        .Method("SetDestroysOnEnd", &CCompositionSequence::SetDestroysOnEnd)
        .Method("Pause", &CCompositionSequence::Pause)
        .Method("Resume", &CCompositionSequence::Resume)
        .Method("SetConsiderParentOpacity", &CCompositionSequence::SetConsiderParentOpacity)
        .Method("GetCurrentTime", &CCompositionSequence::GetCurrentTime)
        .Method("SetEndAction", &CCompositionSequence::SetEndAction)
        .Method("GetElementByName", &CCompositionSequence::GetElementByName);
    module.Function("CreateCompositionSequence", &CreateCompositionSequence);
}
