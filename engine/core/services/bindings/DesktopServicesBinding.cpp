#include "engine/core/script/Module.h"
#include "engine/core/services/DesktopServices.h"
#include "engine/core/services/bindings/Bindings.h"

using namespace Orvane;

void BindDesktopServices(Script::Module& module) {
    module.Function("SaveResourceIntoMyDocumetsFolder", &SaveResourceIntoMyDocumetsFolder)
        .Function("SetSystemWallpaper", &SetSystemWallpaper)
        .Function("SetSystemScreenSaver", &SetSystemScreenSaver);
}
