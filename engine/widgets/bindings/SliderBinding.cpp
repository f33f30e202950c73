/*
 * Exposes the slider to scripts, with its value, knob size, continuous mode, textures and a
 * factory that uses CreateManaged.
 */
#include "engine/core/script/Module.h"
#include "engine/scene/EntityManager.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/bindings/Bindings.h"

using namespace Orvane;

void BindSlider(Script::Module& module) {
    // GetValue is the settled value, which a drag leaves alone until the button is released.
    module.Class<CSlider, CGUIControl>("Slider")
        .Method("GetValue", &CSlider::GetValue)
        .Method("SetValue", &CSlider::SetValue)
        .Method("GetKnobSize", &CSlider::GetKnobSize)
        .Method("SetKnobSize", &CSlider::SetKnobSize)
        .Method("IsContinuous", &CSlider::IsContinuous)
        .Method("SetContinuous", &CSlider::SetContinuous)
        .Method("SetBackgroundTexture", &CSlider::SetBackgroundTexture)
        .Method("SetKnobTexture", &CSlider::SetKnobTexture);
    module.Function("CreateSlider", &QuorFramework::CreateManaged<CSlider>);
}
