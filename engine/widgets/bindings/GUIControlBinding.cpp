#include "engine/core/script/Module.h"
#include "engine/widgets/GUIControl.h"
#include "engine/widgets/bindings/Bindings.h"

using namespace Orvane;
using Script::Form;

void BindGUIControl(Script::Module& module) {
    module.Class<CRefCounter>("RefCounter");
    module.Class<CGUIControl, QuorFramework::CEntity, CRefCounter>("GUIControl")
        .Method("SetRect", &CGUIControl::SetRect)
        .Method("GetTag", &CGUIControl::GetTag)
        .Method("SetTag", &CGUIControl::SetTag)
        .Method("GetAction", [](CGUIControl& control) -> CRefCounter* { return control.GetAction(); })
        .Method("SetAction", Form<const std::string&>(&CGUIControl::SetAction))
        .Method("SetAction", Form<const std::string&, const Script::Object&>(&CGUIControl::SetAction))
        .Method("IsEnabled", &CGUIControl::IsEnabled)
        .Method("SetEnabled", &CGUIControl::SetEnabled)
        .Method("SetActionSound", &CGUIControl::SetActionSound)
        .Method("SetAttribute", Form<float, const std::string&>(&CGUIControl::SetAttribute))
        .Method("SetAttribute", Form<const std::string&, const std::string&>(&CGUIControl::SetAttribute))
        .Method("GetKeyEquivalent", &CGUIControl::GetKeyEquivalent)
        .Method("SetKeyEquivalent", &CGUIControl::SetKeyEquivalent);
}
