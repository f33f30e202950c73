/*
 * Runs a progress bar up by random steps, one for each update, and then swaps the prompt for a
 * pulsing one and waits for a key. The key finishes and destroys the screen. The bar and the
 * prompt go at the finish or at the deletion, whichever comes first, so both paths use the same
 * cleanup, which does nothing the second time.
 */
#include "src/Screens/LoadScreen.h"

#include <utility>

#include "engine/core/resources/Localization.h"
#include "engine/platform/Input.h"
#include "engine/scene/EntityManager.h"
#include "engine/scene/effectors/AnimationEffector.h"
#include "src/Base/GameManager/XMLDocument.h"

using QuorFramework::CAnimationEffector;

namespace {

// Steps of 5 to 25 average 15, so 870 takes about 58 updates: 35 at the least, 174 at the most.
constexpr int kFullCount = 870;
constexpr int kLeastStep = 5;
constexpr int kGreatestStep = 25;

constexpr float kPromptX = 512;
constexpr float kPromptY = 698;
constexpr float kPromptZ = 100;
constexpr float kPromptTextScale = 0.6F;

// Pairs of seconds and scale: a rest, a swell to full size at half a second, and a rest again. The
// first and last scales are equal, so the loop has no jump.
constexpr QuorFramework::KeyList::Key kPulseScales[] = {
    {0, 0.95F}, {0.25F, 0.95F}, {0.5F, 1}, {0.75F, 0.95F}, {1, 0.95F}};

}  // namespace

CLoadScreen::CLoadScreen(const std::string& name) : CScreenEx(name) {
    ScreenShow();
    ReadDescription();
    CreatePrompt();
}

void CLoadScreen::ReadDescription() {
    XMLDocument description;
    // Without the file the list stays empty, and the screen works as usual.
    if (description.Load("data/Screens/LoadScreen.xml")) {
        for (const auto& element : description.GetRootElement()->GetElements("ResourceToCache")) {
            m_resourcesToCache.push_back(element->GetText());
        }
    }
}

void CLoadScreen::CreatePrompt() {
    m_prompt = QuorFramework::CreateManaged<Orvane::CTextEntity>("Press any key");
    SetPromptText("LOADING");
    m_prompt->SetXY(kPromptX, kPromptY);
    m_prompt->SetZ(kPromptZ);
}

void CLoadScreen::SetPromptText(const std::string& key) {
    m_prompt->SetText(Orvane::CLocalization::Instance().GetString(key));
    m_prompt->SetFontByName("data/Font/ingame_menu.fnt");
    m_prompt->SetTextScale(kPromptTextScale);
}

void CLoadScreen::OnShow() {
    // The prompt is null until CreatePrompt has run, and again after the finish.
    if (m_prompt) {
        m_prompt->AttachTo(this);
    }
}

void CLoadScreen::SetProgressBar(Orvane::CProgressBar* bar) {
    // Without this, setting the same bar again would destroy it and then attach it.
    if (bar == m_bar) {
        return;
    }
    if (m_bar) {
        m_bar->Detach();
        m_bar->Destroy();
    }
    m_bar = bar;
    if (bar) {
        AttachElement(*bar);
    }
}

void CLoadScreen::Update(float dt) {
    // The timer runs as on every screen, for the calls that scripts delay; the count keeps to frames.
    CScreenEx::Update(dt);
    // A screen on its way out neither counts nor takes another key.
    if (DestroysAfterFade()) {
        return;
    }
    if (m_count < kFullCount) {
        Count();
    } else {
        WaitForKey();
    }
}

void CLoadScreen::Count() {
    m_count += hgeRef()->Random_Int(kLeastStep, kGreatestStep);
    if (m_bar) {
        m_bar->SetProgress(static_cast<float>(m_count) / kFullCount);
    }
}

void CLoadScreen::WaitForKey() {
    // The exchange lets this happen in the first waiting update only; later ones would each add a
    // pulse.
    if (!std::exchange(m_waiting, true) && m_prompt) {
        SetPromptText("PRESS_ANY_KEY");
        PulsePrompt();
    }
    if (IsSkippingKey(hgeRef()->Input_GetKey())) {
        Finish();
        Destroy();
    }
}

void CLoadScreen::PulsePrompt() {
    auto* pulse = QuorFramework::CreateManaged<CAnimationEffector>();
    pulse->AttachTo(m_prompt);
    pulse->SetMode(CAnimationEffector::kLoop);
    for (const auto& [time, scale] : kPulseScales) {
        pulse->SetKey(CAnimationEffector::Channel::Scale, time, scale);
    }
    pulse->Play();
}

void CLoadScreen::OnDeleting() {
    DestroyBarAndPrompt();
    CScreenEx::OnDeleting();
    // The script that heard of the finish may have handed over another.
    SetProgressBar(nullptr);
}

void CLoadScreen::DestroyBarAndPrompt() {
    SetProgressBar(nullptr);
    if (Orvane::CTextEntity* prompt = std::exchange(m_prompt, nullptr)) {
        prompt->Destroy();
    }
}
