/*
 * Exposes the check box to scripts, with its state, its two textures and a factory that uses
 * CreateManaged; what controls have in common comes from the CGUIControl base.
 */
#include "engine/core/script/Module.h"
#include "engine/scene/EntityManager.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/bindings/Bindings.h"

using namespace Orvane;

void BindCheckBox(Script::Module& module) {
    module.Class<CCheckBox, CGUIControl>("CheckBox")
        .Method("GetState", &CCheckBox::GetState)
        .Method("SetState", &CCheckBox::SetState)
        .Method("SetOnTexture", &CCheckBox::SetOnTexture)
        .Method("SetOffTexture", &CCheckBox::SetOffTexture);
    module.Function("CreateCheckBox", &QuorFramework::CreateManaged<CCheckBox>);
}
