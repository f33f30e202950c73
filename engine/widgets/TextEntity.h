#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/resources/ResourceManager.h"
#include "engine/scene/RenderClipper.h"
#include "engine/widgets/GUIControl.h"

namespace Orvane {

/// A text in a bitmap font, drawn as one block at the entity's position or wrapped in a box.
class CTextEntity : public CGUIControl, public CRenderClipper {
public:
    explicit CTextEntity(const std::string& name = {}) { SetName(name); }

    void Render() override;
    void OnMouseOver(bool entered) override;

    /// All three colours become the font's.
    void SetFont(const FontPointer& font);
    /// Only the normal colour becomes the font's.
    void SetFontByName(const std::string& fileName);
    FontPointer GetFont() const { return m_font; }

    const std::string& GetText() const { return m_text; }
    void SetText(const std::string& text) { m_text = text; }
    /// Made of the HGETEXT constants.
    int GetTextAlignment() const { return m_alignment; }
    void SetTextAlignment(int alignment) { m_alignment = alignment; }
    /// -1 for either means no box. A boxed text does not turn.
    void SetBorderSize(float width, float height) { m_box = {width, height}; }
    /// Relative to where the parent is now.
    void EnableClipping(float x, float y, float width, float height);

    Platform::Color GetColor() const { return m_normalColor; }
    void SetColorValue(Platform::Color color) { m_normalColor = m_currentColor = color; }
    Platform::Color GetHighlightColor() const { return m_highlightColor; }
    void SetHighlightColorValue(Platform::Color color) { m_highlightColor = color; }
    void SetCurrentColor(Platform::Color color) { m_currentColor = color; }
    /// The last eight characters count as hexadecimal digits, so "0x" before only six leaves 0x0F as the alpha.
    void SetColor(const std::string& digits);
    void SetHighlightColor(const std::string& digits);

    void SetTracking(float tracking) { m_tracking = tracking; }
    void SetSpacing(float spacing) { m_spacing = spacing; }
    float GetSpacing() const;
    /// It changes the drawing, but no measure.
    void SetTextScale(float scale) { m_textScale = scale; }
    void SetBlendMode(int blend) { m_blend = blend; }

    /// Of the box if there is one, else of the widest line.
    float GetWidth() const;
    /// With the font's own tracking.
    float GetTextWidth(const std::string& text) const { return Measure(text, std::nullopt); }
    /// Cuts a text into pages for a box of that size.
    std::vector<std::string> ExplodeText(const std::string& text, float width, float height) const;

private:
    static constexpr float kNoBox = -1;

    bool HasFont() const { return m_font && !m_font->IsEmpty(); }
    bool HasBox() const { return m_box.x != kNoBox && m_box.y != kNoBox; }
    float Measure(const std::string& text, std::optional<float> tracking) const;
    void RenderBlock(const hgeFont& font) const;
    void RenderBox(const hgeFont& font) const;

    FontPointer m_font;
    std::string m_text;
    int m_alignment = HGETEXT_CENTER;
    Point m_box{kNoBox, kNoBox};
    Platform::Color m_normalColor = Platform::kWhite;
    Platform::Color m_highlightColor = Platform::kWhite;
    Platform::Color m_currentColor = Platform::kWhite;
    std::optional<float> m_tracking;
    std::optional<float> m_spacing;
    float m_textScale = 1;
    int m_blend = BLEND_DEFAULT;
};

/// A new text in the entity manager, with the string table's text for the key.
CTextEntity* CreateTextEntity(const std::string& fontFile, const std::string& key);
CTextEntity* CreateTextEntityWOLocalization(const std::string& fontFile, const std::string& text);

}  // namespace Orvane
