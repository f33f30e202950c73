/*
 * Draws the logos and credits as one long column and moves it up through a clipped rectangle.
 * Update shifts m_position, the screen height of the column's top, and Render places everything
 * relative to it. Render also measures the column, and Update compares that height with the
 * position to see when the list has passed. Then a cyclic screen starts over and another one
 * pauses.
 */
#include "src/Screens/CreditsScreen.h"

#include "engine/core/app/Engine.h"
#include "engine/core/resources/Localization.h"
#include "engine/core/resources/ResourceManager.h"
#include "engine/media/audio/AudioManager.h"
#include "engine/scene/EntityManager.h"
#include "engine/scene/sprites/Pictures.h"
#include "src/Screens/Credits.h"

using QuorFramework::GetEngine;

namespace {

struct Logo {
    const char* sprite;
    float offset;
};

constexpr Logo kLogos[] = {{"CreditsStudioLogo", 64}, {"CreditsGameLogo", 270}};

constexpr float kFirstHeadingOffset = 420;
constexpr float kHeadingGap = 15;
constexpr float kRowHeight = 40;
constexpr float kSectionGap = 100;
// Room for the closing lines, 3 * 40 = 120, so that they leave the rectangle before the list
// counts as passed.
constexpr float kClosingHeight = 3 * kRowHeight;
constexpr Platform::Color kHeadingColor = 0xFFFFFF9B;

}  // namespace

CreditsScreen::CreditsScreen(const std::string& name) : CScreenEx(name) {
    SetRect(0, 0, GetEngine()->GetScreenWidth(), GetEngine()->GetScreenHeight());
}

void CreditsScreen::SetRect(float x, float y, float width, float height) {
    m_area = {x, y, width, height};
    CRenderClipper::SetClippingRect(x, y, width, height);
    // Has to follow the change of m_area, from which it takes the lower edge.
    Rewind();
}

void CreditsScreen::Update(float dt) {
    CScreenEx::Update(dt);
    m_position -= dt * m_speed;
    // Before the first Render the height is still 0, and HasPassed then says no, so the list
    // cannot end before it has been measured.
    if (!HasPassed()) {
        return;
    }
    if (m_cyclic) {
        // A screen that is due to be destroyed after its fade is not stopped, as the fade needs it
        // running.
        Rewind();
    } else if (!DestroysAfterFade()) {
        Stop();
    }
}

void CreditsScreen::ScreenDestroy() {
    // A screen that has paused at the end of the list would never fade out.
    Go();
    CScreenEx::ScreenDestroy();
}

void CreditsScreen::OnButtonPress(const std::string& /*name*/) {
    GetEngine()->GetAudioManager().PlaySound("BtnPress", false);
    Destroy();
    GetManager().ReleaseFocus(this);
}

void CreditsScreen::OnButtonMouseEnter(const std::string& /*name*/) {
    GetEngine()->GetAudioManager().PlaySound("BtnOver", false);
}

void CreditsScreen::Render() {
    ApplyClipping();
    RenderLogos();
    // RenderTexts works in unscaled units, while m_position is in screen pixels, hence the factor.
    m_contentHeight = RenderTexts() * GetScrScale();
    RestoreClipping();
}

// Centres on the rectangle's width. The scale applies to the offset and not to m_position: at
// scale 0.5 an offset of 420 lies 210 pixels below the top.
Orvane::Point CreditsScreen::Locate(float offset) const {
    return {m_area.x + m_area.width / 2, m_position + offset * GetScrScale()};
}

void CreditsScreen::RenderLogos() const {
    const float scale = GetScrScale();
    for (const Logo& logo : kLogos) {
        // A logo whose sprite is not found is left out, and the others keep their places.
        if (const auto sprite = QuorFramework::FindSprite(logo.sprite)) {
            const auto [x, y] = Locate(logo.offset);
            QuorFramework::RenderFaded(*sprite, Platform::kWhite, GetScrOpacity(), {x, y, 0, scale, scale});
        }
    }
}

float CreditsScreen::RenderTexts() const {
    const Orvane::FontPointer font = Orvane::CResourceManager::Instance().GetFont("data/Font/default.fnt", true);
    const hgeFont::Guard guard(*font);
    font->SetScale(GetScrScale());

    float offset = kFirstHeadingOffset;
    const auto draw = [&](std::string_view text, Platform::Color color) {
        const auto [x, y] = Locate(offset);
        font->SetColor(Platform::Faded(color, GetScrOpacity()));
        font->Render(x, y, HGETEXT_CENTER, text);
    };
    for (const CreditsSection& section : GetCreditsSections()) {
        draw(Orvane::CLocalization::Instance().GetString(section.headingKey), kHeadingColor);
        // The first heading stands at 420, its three rows at 475, 515 and 555, and the next
        // heading at 655.
        offset += kHeadingGap;
        for (const std::string_view row : section.rows) {
            offset += kRowHeight;
            draw(row, Platform::kWhite);
        }
        offset += kSectionGap;
    }
    draw(kCreditsClosingLines, kHeadingColor);
    return offset + kClosingHeight;
}
