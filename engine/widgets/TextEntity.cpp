/*
 * Draws a text in a bitmap font, as a block or wrapped in a box, and also measures it and cuts it
 * into pages. Render puts scale, tracking, spacing, colour and blend mode on the font object
 * itself and only then calls RenderBlock or RenderBox, which read the scale back to place the
 * lines. Without a usable font nothing is drawn, measured widths are 0 and ExplodeText returns the
 * text whole.
 */
#include "engine/widgets/TextEntity.h"

#include "engine/core/base/Text.h"
#include "engine/core/resources/Localization.h"
#include "engine/scene/EntityManager.h"
#include "engine/scene/TextLines.h"
#include "engine/widgets/TextLayout.h"

namespace Orvane {
namespace {

// Depends on the scale the font has at the moment of the call: within Render that already includes
// the entity's scale and the text scale.
float LineHeightOf(const hgeFont& font) {
    return font.GetHeight() * font.GetScale();
}

}  // namespace

void CTextEntity::SetFont(const FontPointer& font) {
    m_font = font;
    if (HasFont()) {
        m_normalColor = m_highlightColor = m_currentColor = m_font->GetColor();
    }
}

// Render draws with m_currentColor, which stays as it was, so the font's colour shows only once
// OnMouseOver(false) copies the normal colour over.
void CTextEntity::SetFontByName(const std::string& fileName) {
    m_font = CResourceManager::Instance().GetFont(fileName);
    if (HasFont()) {
        m_normalColor = m_font->GetColor();
    }
}

// Only the parent's position is added, once. Its scale and angle do not affect the rectangle, and
// a parent that moves later does not take it along.
void CTextEntity::EnableClipping(float x, float y, float width, float height) {
    const Placement parent = GetParent() ? GetParent()->GetScrPlacement() : Placement{};
    SetClippingRect(x + parent.x, y + parent.y, width, height);
}

void CTextEntity::SetColor(const std::string& digits) {
    SetColorValue(HexStringToInt(digits));
}

void CTextEntity::SetHighlightColor(const std::string& digits) {
    SetHighlightColorValue(HexStringToInt(digits));
}

// A paused text keeps the colour it has, even when the mouse leaves it.
void CTextEntity::OnMouseOver(bool entered) {
    if (!IsPaused()) {
        m_currentColor = entered ? m_highlightColor : m_normalColor;
    }
}

// A spacing set on the entity wins over the font's; 1 stands in when there is neither.
float CTextEntity::GetSpacing() const {
    return m_spacing.value_or(m_font ? m_font->GetSpacing() : 1);
}

float CTextEntity::GetWidth() const {
    return HasBox() ? m_box.x : Measure(m_text, m_tracking);
}

float CTextEntity::Measure(const std::string& text, std::optional<float> tracking) const {
    if (!HasFont()) {
        return 0;
    }
    // Taken before the setters, because they change the font object itself and not a copy.
    const hgeFont::Guard guard(*m_font);
    m_font->SetScale(GetScrScale());
    m_font->SetTracking(tracking.value_or(m_font->GetTracking()));
    return m_font->GetStringWidth(text);
}

std::vector<std::string> CTextEntity::ExplodeText(const std::string& text, float width, float height) const {
    if (!HasFont()) {
        return {text};
    }
    // A font height of 20, a font scale of 1, a spacing of 1.2 and an entity scale of 0.5 make a
    // line height of 12.
    const TextLayout layout{width, height, LineHeightOf(*m_font) * m_font->GetSpacing() * GetScrScale(),
                            [this](const std::string& line) { return GetTextWidth(line); }};
    return layout.ExplodeText(text);
}

void CTextEntity::Render() {
    if (m_text.empty() || !HasFont()) {
        return;
    }
    hgeFont& font = *m_font;
    const hgeFont::Guard guard(font);
    font.SetScale(GetScrScale() * m_textScale);
    font.SetTracking(m_tracking.value_or(font.GetTracking()));
    font.SetSpacing(GetSpacing());
    font.SetColor(Platform::Faded(m_currentColor, GetScrOpacity()));
    font.SetBlendMode(m_blend);

    // Both branches must come back here to reach RestoreClipping, or the clipping would stay on
    // for whatever is drawn next.
    ApplyClipping();
    if (HasBox()) {
        RenderBox(font);
    } else {
        RenderBlock(font);
    }
    RestoreClipping();
}

void CTextEntity::RenderBlock(const hgeFont& font) const {
    const bool isMiddle = (m_alignment & HGETEXT_VERTMASK) == HGETEXT_MIDDLE;
    // How far above the position the text starts. At a line height of 20, three lines aligned to
    // the middle rise by 30, which centres the block; with any other vertical alignment the rise
    // is 10, which centres the first line.
    const float rise =
        LineHeightOf(font) * static_cast<float>(isMiddle ? QuorFramework::CountTextLines(m_text) : 1) / 2;
    const Placement place = GetScrPlacement();
    if (place.angle == 0) {
        return font.Render(place.x, place.y - rise, m_alignment, m_text);
    }
    const hgeRef hge;
    // The transform moves the origin to the entity's position, so the text is drawn around (0, 0)
    // and turns about that point.
    hge->Gfx_SetTransform(0, 0, place.x, place.y, -place.angle, 1, 1);
    font.Render(0, -rise, m_alignment, m_text);
    // Without arguments the call resets the transform; otherwise later drawing would be turned
    // too.
    hge->Gfx_SetTransform();
}

void CTextEntity::RenderBox(const hgeFont& font) const {
    const Placement place = GetScrPlacement();
    const float width = m_box.x * place.scaleX;
    // A centred box has its middle at the position: at x = 400 and a scaled width of 200 it starts
    // at 300. With other alignments the position is its left edge.
    const float left = (m_alignment & HGETEXT_CENTER) ? place.x - width / 2 : place.x;
    font.RenderBox(left, place.y - LineHeightOf(font) / 2, width, m_box.y * place.scaleY, m_alignment, m_text);
}

CTextEntity* CreateTextEntity(const std::string& fontFile, const std::string& key) {
    return CreateTextEntityWOLocalization(fontFile, CLocalization::Instance().GetString(key));
}

CTextEntity* CreateTextEntityWOLocalization(const std::string& fontFile, const std::string& text) {
    auto* entity = QuorFramework::CreateManaged<CTextEntity>();
    entity->SetFontByName(fontFile);
    entity->SetText(text);
    return entity;
}

}  // namespace Orvane
