/*
 * Covers the game with a dimmer and an entity as large as the screen, and draws the pause text
 * over them. A key sends the answer to the owner and ends the screen; losing the focus ends it
 * silently. A flag links the two, so that a key pressed after the focus has gone sends no answer.
 */
#include "src/Screens/PauseScreen.h"

#include "engine/core/resources/Localization.h"
#include "engine/core/resources/ResourceManager.h"
#include "engine/platform/Input.h"
#include "engine/scene/EntityManager.h"
#include "engine/scene/sprites/SpriteEntity.h"
#include "engine/widgets/GUIEntity.h"

namespace {

constexpr float kWidth = 1024;
constexpr float kHeight = 768;
constexpr float kDimmerZ = -10;
constexpr Platform::Color kDimmerColor = 0x99000000;
constexpr float kTextY = 284;
constexpr Platform::Color kTextColor = 0xFFFF0000;

}  // namespace

CPauseScreen::CPauseScreen(CQuestionListener* owner) : CScreenEx("PauseScreen"), m_owner(owner) {
    // Starts transparent, so that ScreenShow fades it in, after both children are attached.
    SetOpacity(0);
    AddDimmer();
    AddMouseBlocker();
    ScreenShow();
}

void CPauseScreen::AddDimmer() {
    auto* dimmer = QuorFramework::CreateManaged<QuorFramework::CSpriteEntity>();
    dimmer->AttachTo(this);
    dimmer->SetSprite("");
    dimmer->SetZ(kDimmerZ);
    dimmer->SetColor(kDimmerColor);
    dimmer->SetScaleX(kWidth);
    dimmer->SetScaleY(kHeight);
}

void CPauseScreen::AddMouseBlocker() {
    auto* blocker = QuorFramework::CreateManaged<QuorFramework::CGUIEntity>();
    blocker->AttachTo(this);
    blocker->SetRect(0, 0, kWidth, kHeight);
}

void CPauseScreen::Update(float dt) {
    CScreenEx::Update(dt);
    // ScreenDestroy may leave the screen updating for a while after the focus is lost, and the
    // flag keeps those updates quiet.
    if (!IsSkippingKey(hgeRef()->Input_GetKey()) || m_lostFocus) {
        return;
    }
    if (m_owner) {
        m_owner->OnQuestionAnswerAlt("SetPaused", 0);
    }
    ScreenDestroy();
}

void CPauseScreen::Render() {
    const Orvane::FontPointer font = Orvane::CResourceManager::Instance().GetFont("data/Font/default.fnt", true);
    // The guard is made before the colour changes and lives to the end of the method.
    const hgeFont::Guard guard(*font);
    // The text is drawn directly and is no child, so it has to take on the screen's opacity
    // itself.
    font->SetColor(Platform::Faded(kTextColor, GetScrOpacity()));
    font->Render(kWidth / 2, kTextY, HGETEXT_CENTER, Orvane::CLocalization::Instance().GetString("PAUSE"));
}

void CPauseScreen::OnFocusGained() {
    CScreenEx::OnFocusGained();
    // With the focus back, keys answer again.
    m_lostFocus = false;
}

void CPauseScreen::OnFocusLost() {
    CScreenEx::OnFocusLost();
    m_lostFocus = true;
    ScreenDestroy();
}
