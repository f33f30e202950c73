/*
 * Exposes to scripts what the controls share, such as the rectangle, the tag, the action and the
 * attributes. The other widget bindings name CGUIControl as a base and add only what is their own.
 */
#include <stdexcept>

#include "engine/core/script/Module.h"
#include "engine/widgets/GUIControl.h"
#include "engine/widgets/bindings/Bindings.h"

using namespace Orvane;
using Script::Form;

void BindGUIControl(Script::Module& module) {
    // Registered without methods of its own, as a base of the control and as the type in which
    // GetAction returns the action.
    module.Class<CRefCounter>("RefCounter");
    // SetAction takes a method's name alone or with the object it belongs to.
    module.Class<CGUIControl, QuorFramework::CEntity, CRefCounter>("GUIControl")
        .Method("SetRect", &CGUIControl::SetRect)
        .Method("GetTag", &CGUIControl::GetTag)
        .Method("SetTag", &CGUIControl::SetTag)
        .Method("GetAction", [](CGUIControl& control) -> CRefCounter* { return control.GetAction(); })
        .Method("SetAction", Form<const std::string&>(&CGUIControl::SetAction))
        .Method("SetAction",
                [](CGUIControl& control, const std::string& method, const Script::Object& object) {
                    // Without its object the method would run as the global function of its name.
                    if (object.IsNil()) {
                        // Thrown before the control is touched, so it keeps the action it had.
                        throw std::invalid_argument("the action's object is nil");
                    }
                    control.SetAction(method, object);
                })
        .Method("IsEnabled", &CGUIControl::IsEnabled)
        .Method("SetEnabled", &CGUIControl::SetEnabled)
        .Method("SetActionSound", &CGUIControl::SetActionSound)
        .Method("SetAttribute", Form<float, const std::string&>(&CGUIControl::SetAttribute))
        .Method("SetAttribute", Form<const std::string&, const std::string&>(&CGUIControl::SetAttribute))
        .Method("GetKeyEquivalent", &CGUIControl::GetKeyEquivalent)
        .Method("SetKeyEquivalent", &CGUIControl::SetKeyEquivalent);
}
