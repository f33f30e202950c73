/*
 * Binds the level's panel, along with two timer functions and a position that scripts need. No
 * constructor is bound: scripts get the panel from the level screen's GetPanel.
 */
#include "engine/core/script/Module.h"
#include "src/Screens/Level/Panel.h"
#include "src/Screens/Level/bindings/Bindings.h"

// Both bases must be bound by now: CGameScreen by BindGameScreen, and CQuestionListener by
// BindLevelScreen.
void BindPanel(Script::Module& module) {
    module.Class<CPanel, CGameScreen, CQuestionListener>("CPanel")
        .Method("FillTaskList", &CPanel::FillTaskList)
        .Method("GetTaskTextPos", &CPanel::GetTaskTextPos)
        .Method("GetLevelScreen", &CPanel::GetLevelScreen)
        .Method("SetMode", &CPanel::SetMode)
        .Method("GetMode", &CPanel::GetMode)
        .Method("IgnoreOnTestPoint", &CPanel::IgnoreOnTestPoint)
        .Method("DoNotIgnoreOnTestPoint", &CPanel::DoNotIgnoreOnTestPoint)
        .Method("GetObjectUnderMouse", &CPanel::GetObjectUnderMouse)
        .Method("IsHintEnabled", &CPanel::IsHintEnabled)
        .Method("SetDelayTimer", &CPanel::SetDelayTimer)
        .Method("GetDelayTimer", &CPanel::GetDelayTimer)
        .Method("IsInMiniGame", &CPanel::IsInMiniGame);
    // These belong to the module, so scripts use them without a panel. The constant kLoweredY has
    // another name there, so a search for one name misses the other.
    module.Function("GetStartHintTimer", &GetStartHintTimer)
        .Function("GetStartMiniGameTimer", &GetStartMiniGameTimer)
        .Value("PANEL_BACK_HIDDEN_Y", CPanel::kLoweredY);
}
