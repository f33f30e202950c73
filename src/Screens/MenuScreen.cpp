/*
 * Sets up the main menu and handles the few events that scripts do not. It starts transparent, so
 * that showing it fades it in.
 */
#include "src/Screens/MenuScreen.h"

#include "engine/core/app/Engine.h"
#include "engine/media/audio/AudioManager.h"

CMenuScreen::CMenuScreen(const std::string& name) : CScreenEx(name) {
    MapKey('P', "SelectPlayer");
    SetZ(-1);
    SetOpacity(0);
    ScreenShow();
    SetLayer(1);
}

void CMenuScreen::OnFocusGained() {
    CScreenEx::OnFocusGained();
    // Focus can come back while the menu is still shown; then no new fade starts.
    if (IsHidden()) {
        ScreenShow();
    }
}

void CMenuScreen::OnButtonMouseEnter(const std::string& /*name*/) {
    QuorFramework::GetEngine()->GetAudioManager().PlaySound("MouseOver", false);
}
