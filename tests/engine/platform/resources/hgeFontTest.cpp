/*
 * Draws text and compares a coarse picture of the result, then measures strings and feeds in
 * broken descriptions. The fixture writes a block font to disk for each test, and Blocks turns a
 * drawn frame into four rows of eight characters, so that a layout can be read as text. Complaints
 * about bad input are looked up in the plain log.
 */
#include "engine/platform/resources/hgeFont.h"

#include <gmock/gmock.h>

#include "engine/platform/resources/SystemFont.h"
#include "tests/engine/platform/resources/ResourceFixture.h"
#include "tests/support/Fonts.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FontTest : public Testing::ResourceFixture {
protected:
    FontTest() { Testing::WriteBlockFont(*this, "data/block.fnt"); }

    /// The top left of the screen, with a "#" for each place of a block glyph that is filled.
    std::vector<std::string> Blocks(const std::function<void()>& draw) {
        Draw(draw);
        std::vector<std::string> rows(4, std::string(8, '.'));
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 8; ++column) {
                // One pixel stands for a whole place, so glyphs must start on multiples of the
                // glyph size, 10 by 20. The picture covers 80 by 80 pixels.
                if (Pixel(column * Testing::kBlockGlyphWidth, row * Testing::kBlockGlyphHeight) != Platform::kBlack) {
                    rows[row][column] = '#';
                }
            }
        }
        return rows;
    }
};

TEST_F(FontTest, AlignsEachLineByItself) {
    const hgeFont font("data\\block.fnt");
    // The text is no format string: "%s" comes out as two glyphs. The empty line still takes a
    // row.
    EXPECT_THAT(Blocks([&] { font.Render(40, 0, HGETEXT_LEFT, "%s\n\na b"); }),
                ElementsAre("....##..", "........", "....#.#.", "........"));
    // Centred on x = 40, "ab" is 20 wide and starts at 30, column 3, while "abcd" starts at 20,
    // column 2.
    EXPECT_THAT(Blocks([&] { font.Render(40, 20, HGETEXT_CENTER, "ab\nabcd"); }),
                ElementsAre("........", "...##...", "..####..", "........"));
    EXPECT_THAT(Blocks([&] { font.Render(40, 0, HGETEXT_RIGHT, "a\nabc"); }),
                ElementsAre("...#....", ".###....", "........", "........"));
}

TEST_F(FontTest, BoxWrapsAtSpacesAndPlacesTheBlock) {
    const hgeFont font("data/block.fnt");
    // "ab cd" fills the 50 pixels exactly. The spaces at a break are dropped, so "e" starts its
    // row, and "toolong" runs past the edge rather than being split.
    EXPECT_THAT(Blocks([&] { font.RenderBox(0, 0, 50, 80, HGETEXT_LEFT, "ab cd  e toolong f"); }),
                ElementsAre("##.##...", "#.......", "#######.", "#......."));
    // The two wrapped lines are 40 high in a box of 80, so the block starts at 20, the second row.
    EXPECT_THAT(Blocks([&] { font.RenderBox(10, 0, 40, 80, HGETEXT_CENTER | HGETEXT_MIDDLE, "ab abcd"); }),
                ElementsAre("........", "..##....", ".####...", "........"));
    EXPECT_THAT(Blocks([&] { font.RenderBox(10, 0, 40, 80, HGETEXT_RIGHT | HGETEXT_BOTTOM, "a\n\nab"); }),
                ElementsAre("........", "....#...", "........", "...##..."));
}

TEST_F(FontTest, DrawsWithItsSettingsUntilAGuardRestoresThem) {
    hgeFont font("data/block.fnt");
    {
        const hgeFont::Guard guard(font);
        font.SetScale(0.5F);
        font.SetProportion(2);
        font.SetTracking(10);
        font.SetSpacing(4);
        font.SetColor(0xFF00FF00);
        // A step is (10 + 10) * 0.5 * 2 = 20 pixels, two columns, as tracking is scaled too. A
        // line is 20 * 0.5 * 4 = 40 high, which leaves a row empty.
        EXPECT_THAT(Blocks([&] { font.Render(0, 0, HGETEXT_LEFT, "abc\nd"); }),
                    ElementsAre("#.#.#...", "........", "#.......", "........"));
        Draw([&] { font.Render(0, 0, HGETEXT_LEFT, "a"); });
        EXPECT_EQ(Pixel(9, 9), 0xFF00FF00);
        EXPECT_EQ(Pixel(9, 10), Platform::kBlack);
    }
    EXPECT_EQ(font.GetStringWidth("abc"), 30);
    EXPECT_EQ(font.GetColor(), Platform::kWhite);
}

TEST_F(FontTest, ReadsEveryFormOfGlyphAndMeasuresWithThem) {
    const hgeFont font(
        "[HGEFONT]\r\n\r\nBitmap=ignored.png\r\n"
        "Char=\"\"\",0,0,1,5,0,0\r\nChar = \";\" , 0 , 0 , 2 , 9 , 0 , 0 ; remark\r\nChar=C0,0,0,8,5,-1,-3\r\n"
        "Char=\"?\",0,0,16,5,0,0\r\nChar=100,0,0,32,50,0,0\r\nChar=\"x\",0,0,64",
        "Memory", hgeRef()->Texture_Create(64, 64));
    // The widths are 1 for the quote, 2 for the semicolon and 8 - 1 - 3 = 4 for C0, whose last two
    // numbers adjust its advance.
    EXPECT_EQ(font.GetStringWidth("\";\xC0"), 7);
    // Neither code has a glyph, so each takes the 16 of "?". Code 100 is hexadecimal and lies past
    // one byte; it must not wrap round to 0, nor add its 50 to the height.
    EXPECT_EQ(font.GetStringWidth(std::string("x\0", 2)), 32);
    EXPECT_EQ(font.GetStringWidth(";\n??\n?"), 32);
    // With false only the first line is measured, not the widest.
    EXPECT_EQ(font.GetStringWidth(";\n??\n?", false), 2);
    EXPECT_EQ(font.GetHeight(), 9);
    EXPECT_THAT(PlainLog(), HasSubstr("Memory, line 9"));
}

TEST_F(FontTest, BadFilesAreLoggedAndDrawNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"[HGEFO", "Font data/bad.fnt has incorrect format."},
        {"[HGEFONT]\nBitmap=none.png\nChar=41,1,1,10,20,0,0\n", "has no image"},
        {"[HGEFONT]\nBitmap=block.png\nChar=41,1,1,10,2000000000,0,0\n", "data/bad.fnt, line 3"},
    };
    for (const auto& [description, complaint] : cases) {
        Write("data/bad.fnt", description);
        // Char=41 is hexadecimal for "A", the letter drawn below, so a glyph kept by mistake would
        // show.
        const hgeFont font("data/bad.fnt");
        EXPECT_TRUE(font.IsEmpty()) << description;
        EXPECT_THAT(Blocks([&] { font.Render(0, 0, HGETEXT_LEFT, "A"); }), testing::Each("........"));
        EXPECT_THAT(PlainLog(), HasSubstr(complaint));
    }
}

TEST_F(FontTest, SystemFontHasInkForEveryVisibleCode) {
    constexpr int kCell = 32;
    constexpr int kColumns = 16;
    const std::unique_ptr<hgeFont> font = Platform::MakeSystemFont();
    EXPECT_EQ(font->GetHeight(), kCell);
    Draw([&] {
        for (int code = ' '; code <= 0xFF; ++code) {
            // Sixteen cells of 32 pixels fill the 512 of the screen. Code 65 lands in column 1,
            // row 4, at (32, 128).
            font->Render(code % kColumns * kCell, code / kColumns * kCell, HGETEXT_LEFT, std::string(1, code));
        }
    });
    for (int code = ' '; code <= 0xFF; ++code) {
        bool inked = false;
        for (int i = 0; i < kCell * kCell; ++i) {
            inked |=
                Pixel(code % kColumns * kCell + i % kCell, code / kColumns * kCell + i / kCell) != Platform::kBlack;
        }
        // 0xA0 is the no-break space, blank like the ordinary one.
        EXPECT_EQ(inked, code != ' ' && code != 0xA0) << code;
    }
}

}  // namespace
