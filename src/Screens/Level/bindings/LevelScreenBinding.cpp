/*
 * Binds the level screen, which scripts can construct from two strings and through which they
 * reach the tasks, the panel and the inventory. It also registers the question listener type and
 * the function that loads a level.
 */
#include "engine/core/script/Module.h"
#include "src/Screens/Level/Inventory.h"
#include "src/Screens/Level/LevelScreen.h"
#include "src/Screens/Level/Panel.h"
#include "src/Screens/Level/bindings/Bindings.h"

using Script::Form;

void BindLevelScreen(Script::Module& module) {
    // It has no methods for scripts, but CLevelScreen names it as a base just below, and so does
    // CPanel in BindPanel. Hence BindPanel has to run after this function.
    module.Class<CQuestionListener>("QuestionListener");
    module.Class<CLevelScreen, CScreenEx, QuorFramework::CButtonListener, CQuestionListener>("CLevelScreen")
        .Constructor<const std::string&, const std::string&>()
        .Method("AddTask", &CLevelScreen::AddTask)
        .Method("IsTaskObject", &CLevelScreen::IsTaskObject)
        .Method("HasTaskObjects", &CLevelScreen::HasTaskObjects)
        .Method("GetPanel", &CLevelScreen::GetPanel)
        .Method("GetInventory", &CLevelScreen::GetInventory)
        .Method("GetNTasks", &CLevelScreen::GetNTasks)
        .Method("GetTask", &CLevelScreen::GetTask)
        .Method("HasTask", Form<const std::string&>(&CLevelScreen::HasTask))
        .Method("HasTask", Form<const CTask&>(&CLevelScreen::HasTask))
        .Method("ExitToMenu", &CLevelScreen::ExitToMenu)
        .Method("DestroySelf", &CLevelScreen::DestroySelf)
        .Method("RemoveTasksActiveStates", &CLevelScreen::RemoveTasksActiveStates);
    // Scripts know LoadLevel only by this lower-case name.
    module.Function("load_level", &LoadLevel);
}
