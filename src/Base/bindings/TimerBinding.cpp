/*
 * Lets scripts call Clear on a timer, under the name Timer.
 */
#include "engine/core/script/Module.h"
#include "src/Base/Timer/Timer.h"
#include "src/Base/bindings/Bindings.h"

void BindTimer(Script::Module& module) {
    module.Class<Timer>("Timer").Method("Clear", &Timer::Clear);
}
