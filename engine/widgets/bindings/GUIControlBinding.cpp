#include "engine/core/script/Module.h"
#include "engine/widgets/bindings/Bindings.h"

using namespace Orvane;

void BindGUIControl(Script::Module& module) {
    module.Class<CRefCounter>("RefCounter");
}
