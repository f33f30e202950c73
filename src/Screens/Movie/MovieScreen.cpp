/*
 * Counts a movie screen's duration down, ends it on time or on a key, and sets the application's
 * cursor and suspension to suit. Both endings lead to Finish, and OnFinish then destroys the
 * screen.
 */
#include "src/Screens/Movie/MovieScreen.h"

#include "engine/core/app/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/resources/hgeResourceManager.h"

using Orvane::GetApplication;

namespace {

constexpr float kFadeOutSeconds = 0.45F;

}  // namespace

CMovieScreen::CMovieScreen(const std::string& name) : CScreenEx(name) {
    SetZ(-1);
    SetOpacity(0);
    SetLayer(1);
    ScreenShow();
}

void CMovieScreen::Update(float dt) {
    CScreenEx::Update(dt);
    if (IsSkippingKey(hgeRef()->Input_GetKey()) && m_terminatesOnAnyKey) {
        Finish();
    }
    // With 0.02 seconds left and updates of 0.016, the first leaves 0.004 and the screen stays;
    // the second goes below zero and ends it.
    m_duration -= dt;
    if (m_duration > 0) {
        return;
    }
    if (m_fadesOutOnEnd) {
        FadeOutAndFinish();
    } else {
        Finish();
    }
}

void CMovieScreen::FadeOutAndFinish() {
    ScreenHide();
    // A quick fade pauses the screen, and so its timer, before the delay is over.
    if (IsPaused()) {
        Finish();
    } else {
        GetTimer().Add([this] { Finish(); }, kFadeOutSeconds);
    }
}

// A derived class that overrides this has to call it, as CLogoScreen does, or the cursor stays on.
void CMovieScreen::OnShow() {
    GetApplication()->SetDrawsCursor(false);
}

void CMovieScreen::OnFinish() {
    Destroy();
    // This still uses the object, so it relies on Destroy not freeing it at once.
    SetVisible(false);
}

void CMovieScreen::OnFocusGained() {
    CScreenEx::OnFocusGained();
    GetApplication()->SetDontSuspend(false);
}

void CMovieScreen::OnFocusLost() {
    CScreenEx::OnFocusLost();
    GetApplication()->SetDontSuspend(true);
}

bool CMovieScreen::Precache(int group) {
    hgeResourceManager* resources = GetApplication()->GetResourceScript();
    // Without a resource script the answer is false.
    return resources && resources->Precache(group);
}

void CMovieScreen::Purge(int group) {
    if (hgeResourceManager* resources = GetApplication()->GetResourceScript()) {
        resources->Purge(group);
    }
}
