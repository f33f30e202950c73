/*
 * Runs a screen's fade one step at a time and turns mapped keys into button presses. ScreenShow
 * and ScreenHide set the direction, and UpdateFade moves the opacity. A completed fade-out goes
 * through EndFadeOut, which hides the screen and then either pauses or destroys it.
 */
#include "src/Base/Screen/ScreenEntity.h"

#include "engine/platform/HGE.h"

void CScreenEntity::Update(float dt) {
    UpdateFade(dt);
    PressMappedKeys();
}

void CScreenEntity::UpdateFade(float dt) {
    const float opacity = GetScrOpacity();
    if (m_fade == Fade::In && opacity < 1) {
        // At the default speed of 2, a fade from 0 to 1 takes half a second.
        SetOpacity(opacity + m_fadeSpeed * dt);
        m_fade = GetOpacity() < 1 ? Fade::In : Fade::None;
    } else if (m_fade == Fade::Out) {
        SetOpacity(opacity - m_fadeSpeed * dt);
        if (GetOpacity() == 0) {
            EndFadeOut();
        }
    }
}

void CScreenEntity::EndFadeOut() {
    m_fade = Fade::None;
    Hide();
    if (m_destroyAfterFade) {
        Destroy();
    } else {
        CEntity::Stop();
    }
}

void CScreenEntity::PressMappedKeys() {
    for (const auto& [key, buttonName] : m_keyMap) {
        if (hgeRef()->Input_KeyDown(key) && HasFocus()) {
            OnButtonPress(buttonName);
        }
    }
}

void CScreenEntity::ScreenShow() {
    m_fade = Fade::In;
    CEntity::Show();
    CEntity::Go();
    ActivateChildren();
}

void CScreenEntity::ScreenHide() {
    m_fade = Fade::Out;
    // A screen that has faded out before is paused, and would wait for its next update for ever.
    if (GetScrOpacity() <= 0) {
        EndFadeOut();
    }
    StopChildren();
}

void CScreenEntity::ScreenDestroy() {
    // Set before ScreenHide, which may call EndFadeOut at once and must then destroy rather than
    // pause.
    m_destroyAfterFade = true;
    ScreenHide();
}

void CScreenEntity::StopChildren() {
    for (CEntity* child : CopyChildren()) {
        child->Stop();
    }
}

void CScreenEntity::ActivateChildren() {
    for (CEntity* child : CopyChildren()) {
        child->Go();
    }
}
