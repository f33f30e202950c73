/*
 * Binds the tasks that a level screen holds, with their objects and texts. Scripts make one from
 * one string or from two, and the number of arguments selects the constructor.
 */
#include "engine/core/script/Module.h"
#include "src/Screens/Level/Task.h"
#include "src/Screens/Level/bindings/Bindings.h"

void BindTask(Script::Module& module) {
    module.Class<CTask>("CTask")
        .Constructor<const std::string&>()
        .Constructor<const std::string&, const std::string&>()
        .Method("AddObject", &CTask::AddObject)
        .Method("HasObject", &CTask::HasObject)
        .Method("GetTextSingular", &CTask::GetTextSingular)
        .Method("GetTextPlural", &CTask::GetTextPlural)
        .Method("GetNumberOfObjects", &CTask::GetNumberOfObjects)
        .Method("OnObjectFound", &CTask::OnObjectFound);
}
