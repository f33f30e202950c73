/*
 * Edits and draws one line of text. Each Update hands at most one character to TakeCharacter,
 * which deletes, fires the action or appends, and every change of the text goes through SetText,
 * so typed and assigned texts are announced alike. The font is not kept but looked up from the
 * attribute for each fit test and each drawing; without a font name nothing is drawn and the width
 * sets no limit.
 */
#include "engine/widgets/TextField.h"

#include <string_view>

#include "engine/core/notifications/NotificationCenter.h"
#include "engine/core/resources/ResourceManager.h"

namespace Orvane {
namespace {

constexpr std::string_view kLatinAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kSeparators = "()-[]_ .";
/// The letters run from here to the end of code page 1251.
constexpr int kFirstCyrillic = 0xC0;
constexpr char kCaret = '|';

// A string_view made from a literal leaves out the terminating zero, so the character 0, which
// stands for no input, is not found.
bool IsAmong(std::string_view characters, int character) {
    return characters.find(static_cast<char>(character)) != std::string_view::npos;
}

}  // namespace

void CTextField::SetText(const std::string& text) {
    // Setting the same text again posts nothing. The new text is stored first, so an observer that
    // calls GetText already reads it.
    if (text != m_text) {
        m_text = text;
        CNotificationCenterImpl::Instance().PostNotification(CNotification::Create(this, "TextChanged"));
    }
}

void CTextField::Update(float dt) {
    CGUIControl::Update(dt);
    if (m_editable) {
        TakeCharacter(hgeRef()->Input_GetChar());
    }
}

void CTextField::TakeCharacter(int character) {
    // With a limit of 8 a character is still taken at a size of 7 and refused at 8. The limit
    // holds for typing only: SetText may exceed it, and backspace still shortens such a text.
    const bool hasRoom = m_maxLength < 0 || m_text.size() < static_cast<size_t>(m_maxLength);
    // On an empty text a backspace falls through to Accepts, which refuses it.
    if (character == '\b' && !m_text.empty()) {
        SetText(m_text.substr(0, m_text.size() - 1));
    } else if (character == '\r') {
        FireAction();
    } else if (hasRoom && Accepts(character) && Fits(m_text + static_cast<char>(character))) {
        SetText(m_text + static_cast<char>(character));
    }
}

/// A field without a font or a rectangle has no width to keep to.
bool CTextField::Fits(const std::string& text) const {
    const FontPointer font = FindFont();
    const float width = GetRect().width;
    if (!font || width <= 0) {
        return true;
    }
    const hgeFont::Guard guard(*font);
    font->SetTracking(m_tracking.value_or(font->GetTracking()));
    // An exact fit still counts.
    return font->GetStringWidth(text + kCaret, false) <= width;
}

FontPointer CTextField::FindFont() const {
    std::string fontName;
    GetAttributes().GetStringValue("Font name", fontName);
    return fontName.empty() ? FontPointer() : CResourceManager::Instance().GetFont(fontName);
}

bool CTextField::Accepts(int character) const {
    // The range is compared as int. In a signed char 0xC0 would be -64, and the test would fail.
    return IsAmong(kLatinAndDigits, character) || (m_acceptsCyrillic && character >= kFirstCyrillic) ||
           (m_acceptsSeparators && IsAmong(kSeparators, character));
}

void CTextField::Render() {
    const FontPointer font = FindFont();
    if (!font) {
        return;
    }
    const hgeFont::Guard guard(*font);
    font->SetColor(Platform::Faded(font->GetColor(), GetScrOpacity()));
    font->SetTracking(m_tracking.value_or(font->GetTracking()));

    const Rect& rect = GetRect();
    // Centred both ways: in a rectangle 40 high a line of 20 starts 10 below the top.
    font->Render(rect.x + rect.width / 2, rect.y + (rect.height - font->GetHeight() * font->GetScale()) / 2,
                 HGETEXT_CENTER, m_editable ? m_text + kCaret : m_text);
}

}  // namespace Orvane
