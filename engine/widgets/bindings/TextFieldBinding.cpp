/*
 * Makes the text field usable from scripts. The class is registered under the name "Text" with
 * CGUIControl as its base, followed by a free function that creates one. The quoted names are what
 * scripts call, so changing one breaks scripts although the C++ still compiles.
 */
#include "engine/core/script/Module.h"
#include "engine/scene/EntityManager.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/bindings/Bindings.h"

using namespace Orvane;

void BindTextField(Script::Module& module) {
    module.Class<CTextField, CGUIControl>("Text")
        .Method("GetText", &CTextField::GetText)
        .Method("SetText", &CTextField::SetText)
        .Method("IsEditable", &CTextField::IsEditable)
        .Method("SetEditable", &CTextField::SetEditable)
        .Method("GetMaxLength", &CTextField::GetMaxLength)
        .Method("SetMaxLength", &CTextField::SetMaxLength)
        .Method("SetTracking", &CTextField::SetTracking)
        .Method("GetAcceptsSeparatorCharacters", &CTextField::GetAcceptsSeparatorCharacters)
        .Method("SetAcceptsSeparatorCharacters", &CTextField::SetAcceptsSeparatorCharacters)
        .Method("GetAcceptsCyrillicCharacters", &CTextField::GetAcceptsCyrillicCharacters)
        .Method("SetAcceptsCyrillicCharacters", &CTextField::SetAcceptsCyrillicCharacters);
    module.Function("CreateTextField", &QuorFramework::CreateManaged<CTextField>);
}
