#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/HGE.h"

namespace Platform {
class TextReader;
}

/// An alignment is one horizontal and one vertical value, or-ed. Only a box heeds the vertical one.
inline constexpr int HGETEXT_LEFT = 0;
inline constexpr int HGETEXT_RIGHT = 1;
inline constexpr int HGETEXT_CENTER = 2;
inline constexpr int HGETEXT_HORZMASK = 3;
inline constexpr int HGETEXT_TOP = 0;
inline constexpr int HGETEXT_BOTTOM = 4;
inline constexpr int HGETEXT_MIDDLE = 8;
inline constexpr int HGETEXT_VERTMASK = 12;

/// A bitmap font. Texts are drawn as they stand, one glyph a byte; a byte without a glyph shows as "?".
class hgeFont {
    struct Settings {
        float scale = 1;
        float proportion = 1;
        float rotation = 0;
        float tracking = 0;
        float spacing = 1;
        Platform::Color color = Platform::kWhite;
        float z = 0.5F;
        int blend = BLEND_DEFAULT;
    };

public:
    /// Fonts are shared: whoever changes one for a while holds a guard, which puts every setting back.
    class Guard {
    public:
        explicit Guard(hgeFont& font) : m_font(font), m_saved(font.m_settings) {}
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
        ~Guard() { m_font.m_settings = m_saved; }

    private:
        hgeFont& m_font;
        Settings m_saved;
    };

    /// A file that is missing or malformed is logged and gives an empty font, which draws nothing.
    explicit hgeFont(const std::string& fileName);
    /// Takes the texture over. With none, the description's "Bitmap" line names the image.
    hgeFont(std::string_view description, const std::string& name, HTEXTURE texture);
    hgeFont(const hgeFont&) = delete;
    hgeFont& operator=(const hgeFont&) = delete;
    ~hgeFont();

    /// Each line is aligned on x by itself; y is the top of the first.
    void Render(float x, float y, int align, std::string_view text) const;
    /// Wraps at spaces. A word wider than the box gets a line of its own, and nothing is clipped.
    void RenderBox(float x, float y, float width, float height, int align, std::string_view text) const;

    /// The width of the widest line, or of the first only, as it would be drawn.
    float GetStringWidth(std::string_view text, bool multiline = true) const;
    /// The height of the tallest glyph, unscaled.
    float GetHeight() const { return m_height; }
    bool IsEmpty() const { return m_height == 0; }

    void SetColor(Platform::Color color) { m_settings.color = color; }
    void SetZ(float z) { m_settings.z = z; }
    void SetBlendMode(int blend) { m_settings.blend = blend; }
    void SetScale(float scale) { m_settings.scale = scale; }
    void SetProportion(float proportion) { m_settings.proportion = proportion; }
    /// Turns each glyph about its top left corner; the line stays level.
    void SetRotation(float rotation) { m_settings.rotation = rotation; }
    void SetTracking(float tracking) { m_settings.tracking = tracking; }
    void SetSpacing(float spacing) { m_settings.spacing = spacing; }

    Platform::Color GetColor() const { return m_settings.color; }
    float GetZ() const { return m_settings.z; }
    int GetBlendMode() const { return m_settings.blend; }
    float GetScale() const { return m_settings.scale; }
    float GetProportion() const { return m_settings.proportion; }
    float GetRotation() const { return m_settings.rotation; }
    float GetTracking() const { return m_settings.tracking; }
    float GetSpacing() const { return m_settings.spacing; }

private:
    struct Glyph {
        float x = 0, y = 0, width = 0, height = 0;
        float pre = 0, post = 0;
    };

    void Parse(std::string_view description, const std::string& name);
    bool ReadGlyph(Platform::TextReader& reader);

    const Glyph* FindGlyph(char character) const;
    float ScaleX() const { return m_settings.scale * m_settings.proportion; }
    float Advance(char character) const;
    float LineAdvance() const { return m_height * m_settings.scale * m_settings.spacing; }
    float LineWidth(std::string_view line) const;
    size_t FittingLength(std::string_view line, float width) const;
    template <class Visit>
    void ForEachWrappedLine(std::string_view text, float width, Visit visit) const;
    void RenderLine(float x, float y, int align, std::string_view line) const;

    hgeRef m_hge;
    HTEXTURE m_texture = 0;
    std::array<std::optional<Glyph>, 256> m_glyphs;
    float m_height = 0;
    Settings m_settings;
};
