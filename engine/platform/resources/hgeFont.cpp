/*
 * Reads a bitmap font from a text description, then measures, wraps and draws text with it. Both
 * constructors feed Parse, which fills a table of glyphs indexed by byte value and keeps the
 * greatest height, on which the line spacing rests. Measuring, wrapping and drawing all step by
 * Advance, so a measured width agrees with the drawn one while the settings stay the same. A
 * height of 0 marks the font as empty.
 */
#include "engine/platform/resources/hgeFont.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/graphics/hgeSprite.h"
#include "engine/platform/resources/TextReader.h"

namespace {

constexpr std::string_view kHeader = "[HGEFONT]";
constexpr char kStandIn = '?';
constexpr float kMaxGlyphSize = 4096;

/// With its final separator.
std::string FolderOf(const std::string& fileName) {
    return fileName.substr(0, fileName.find_last_of("/\\") + 1);
}

/// Unlike the lines of a file, a text that ends in a line feed has an empty last line.
template <class Visit>
void ForEachLine(std::string_view text, Visit visit) {
    // The <= lets the empty last line through: after "a\n" start is 2, equal to the size, and one
    // more visit follows. An empty text is visited once.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        visit(text.substr(start, end - start));
        start = end + 1;
    }
}

/// How much of a length lies before the point that it is aligned on. Halves are whole, to keep the glyphs crisp.
float AlignedOffset(float length, bool toEnd, bool toMiddle) {
    if (toMiddle) {
        return std::trunc(length / 2);
    }
    return toEnd ? length : 0;
}

float HorizontalOffset(float width, int align) {
    // CENTER with MIDDLE is 10, and the mask leaves 2 of it, so the vertical bits cannot disturb
    // the comparison.
    const int horizontal = align & HGETEXT_HORZMASK;
    return AlignedOffset(width, horizontal == HGETEXT_RIGHT, horizontal == HGETEXT_CENTER);
}

float VerticalOffset(float height, int align) {
    const int vertical = align & HGETEXT_VERTMASK;
    return AlignedOffset(height, vertical == HGETEXT_BOTTOM, vertical == HGETEXT_MIDDLE);
}

}  // namespace

hgeFont::hgeFont(const std::string& fileName) {
    if (const std::optional<std::string> description = m_hge->Resource_Load(fileName)) {
        Parse(*description, fileName);
    }
}

hgeFont::hgeFont(std::string_view description, const std::string& name, HTEXTURE texture) : m_texture(texture) {
    Parse(description, name);
}

hgeFont::~hgeFont() {
    m_hge->Texture_Free(m_texture);
}

void hgeFont::Parse(std::string_view description, const std::string& name) {
    Platform::TextReader reader(description, name);
    if (!reader.Accept(kHeader) || !reader.AtLineEnd()) {
        m_hge->System_Log("Font " + name + " has incorrect format.");
        return;
    }
    while (reader.Next()) {
        const std::string_view key = reader.Word();
        // Once there is a texture, handed in or loaded, further Bitmap lines are skipped.
        if (key == "Bitmap" && !m_texture && reader.Accept("=")) {
            m_texture = m_hge->Texture_Load(FolderOf(name) + std::string(reader.RestOfLine()));
            if (!m_texture) {
                break;
            }
        } else if (key == "Char" && !ReadGlyph(reader)) {
            reader.Complain("malformed glyph");
        }
        reader.SkipLine();
    }
    // Glyphs may have been read before the image failed, so they are cleared here.
    if (!m_texture || IsEmpty()) {
        m_hge->System_Log("Font " + name + " has no image or no glyphs.");
        m_glyphs = {};
        m_height = 0;
    }
}

bool hgeFont::ReadGlyph(Platform::TextReader& reader) {
    unsigned code = 0;
    if (!reader.Accept("=") || !(reader.ReadCharacter(code) || reader.Read(code))) {
        return false;
    }
    // Lookups go by byte, so a code above 255 is passed over without a complaint.
    if (code >= m_glyphs.size()) {
        return true;
    }
    Glyph glyph;
    // pre and post may be negative, which draws neighbours closer together; only position and size
    // are checked.
    if (!reader.Accept(",") || !reader.ReadList(glyph.x, glyph.y, glyph.width, glyph.height, glyph.pre, glyph.post) ||
        std::min({glyph.x, glyph.y, glyph.width, glyph.height}) < 0 ||
        std::max(glyph.width, glyph.height) > kMaxGlyphSize) {
        return false;
    }
    m_glyphs[code] = glyph;
    m_height = std::max(m_height, glyph.height);
    return true;
}

const hgeFont::Glyph* hgeFont::FindGlyph(char character) const {
    for (const char candidate : {character, kStandIn}) {
        // char may be signed: byte 0xE9 would index as -23 without the cast, with it as 233.
        if (const std::optional<Glyph>& glyph = m_glyphs[static_cast<unsigned char>(candidate)]) {
            return &*glyph;
        }
    }
    return nullptr;
}

float hgeFont::Advance(char character) const {
    const Glyph* glyph = FindGlyph(character);
    // With pre 1, width 8, post 1 and tracking 2 at a horizontal scale of 1.5 this is 18. Tracking
    // follows the last character too.
    return glyph ? (glyph->pre + glyph->width + glyph->post + m_settings.tracking) * ScaleX() : 0;
}

float hgeFont::LineWidth(std::string_view line) const {
    float width = 0;
    for (const char character : line) {
        width += Advance(character);
    }
    return width;
}

float hgeFont::GetStringWidth(std::string_view text, bool multiline) const {
    float widest = 0;
    ForEachLine(multiline ? text : text.substr(0, text.find('\n')),
                [&](std::string_view line) { widest = std::max(widest, LineWidth(line)); });
    return widest;
}

/// The length of the words that fit the width, and at least of the first.
size_t hgeFont::FittingLength(std::string_view line, float width) const {
    size_t fitting = 0;
    float used = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        used += Advance(line[i]);
        // The width is checked only where a word ends. At 10 a character and a width of 55, "aa bb
        // cc" passes at 20 and 50 and stops at 80, which gives 5.
        const bool endsWord = line[i] != ' ' && (i + 1 == line.size() || line[i + 1] == ' ');
        if (!endsWord) {
            continue;
        }
        // Without the second test a first word that is too wide would give 0, and
        // ForEachWrappedLine would never advance.
        if (used > width && fitting > 0) {
            break;
        }
        fitting = i + 1;
    }
    return fitting;
}

template <class Visit>
void hgeFont::ForEachWrappedLine(std::string_view text, float width, Visit visit) const {
    ForEachLine(text, [&](std::string_view rest) {
        // Runs at least once, so that an empty line keeps its height.
        do {
            const size_t length = FittingLength(rest, width);
            visit(rest.substr(0, length));
            // The spaces at the break belong to neither line. With only spaces left the search
            // gives npos, and min takes the whole rest.
            rest.remove_prefix(std::min(rest.find_first_not_of(' ', length), rest.size()));
        } while (!rest.empty());
    });
}

void hgeFont::RenderLine(float x, float y, int align, std::string_view line) const {
    hgeSprite sprite(m_texture, 0, 0, 0, 0);
    sprite.SetColor(m_settings.color);
    sprite.SetZ(m_settings.z);
    sprite.SetBlendMode(m_settings.blend);
    x -= HorizontalOffset(LineWidth(line), align);
    for (const char character : line) {
        if (const Glyph* glyph = FindGlyph(character)) {
            sprite.SetTextureRect(glyph->x, glyph->y, glyph->width, glyph->height);
            sprite.RenderEx(x + glyph->pre * ScaleX(), y, m_settings.rotation, ScaleX(), m_settings.scale);
            x += Advance(character);
        }
    }
}

void hgeFont::Render(float x, float y, int align, std::string_view text) const {
    ForEachLine(text, [&](std::string_view line) {
        RenderLine(x, y, align, line);
        y += LineAdvance();
    });
}

void hgeFont::RenderBox(float x, float y, float width, float height, int align, std::string_view text) const {
    float blockHeight = 0;
    // The first pass only adds up the height, which the vertical alignment needs before a line is
    // drawn.
    ForEachWrappedLine(text, width, [&](std::string_view /*line*/) { blockHeight += LineAdvance(); });
    // Moves x to the anchor that RenderLine aligns on: centred in a width of 100 it is 50 further,
    // and a line of 40 starts at 30.
    x += HorizontalOffset(width, align);
    y += VerticalOffset(height - blockHeight, align);
    ForEachWrappedLine(text, width, [&](std::string_view line) {
        RenderLine(x, y, align, line);
        y += LineAdvance();
    });
}
