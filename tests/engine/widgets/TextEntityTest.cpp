/*
 * Checks text entities by the pixels they paint, the widths they report and the pages they cut a
 * text into. Letters of the block font are 10 wide and 20 high, so the expected boxes can be
 * worked out by hand. MakeText() replaces the Lua global "text" with a fresh "abcd" at (100, 100),
 * centred unless the change says otherwise, and Painted() then measures it.
 */
#include "engine/widgets/TextEntity.h"

#include "engine/core/resources/Localization.h"
#include "tests/engine/widgets/WidgetFixture.h"

namespace Orvane {
namespace {

using Testing::IsAbout;
using Pages = std::vector<std::string>;

struct TextEntityTest : Testing::WidgetFixture {
    void MakeText(const std::string& change) {
        Lua(R"(
            if text then text:Destroy() end
            text = CreateTextEntityWOLocalization("block.fnt", "abcd")
            text:SetXY(100, 100) )" +
            change);
    }
};

TEST_F(TextEntityTest, ItDrawsAlignedTurnedBoxedAndClipped) {
    // One font draws them all, so a setting that is not put back shows in the next row.
    const std::pair<const char*, const char*> cases[] = {
        {"text:SetTextAlignment(0)", "100 90 40 20"},
        {"text:SetTextAlignment(1)", "60 90 40 20"},
        {"text:SetScaleX(2)", "60 80 80 40"},
        {"text:SetTextAlignment(0) text:SetTracking(5)", "100 90 55 20"},
        {"text:SetText('a\\nbc') text:SetSpacing(2)", "90 90 20 60"},
        {"text:SetText('a\\nbc') text:SetTextAlignment(2 + 8)", "90 80 20 40"},
        {"text:SetTextAlignment(0) text:SetAngle(math.pi / 2)", "90 100 20 40"},
        {"text:SetText('ab cd ef') text:SetBorderSize(60, 80) text:SetAngle(1)", "75 90 50 40"},
        {"text:SetText('ab cd ef') text:SetBorderSize(60, 80) text:SetTextAlignment(1 + 4)", "110 130 50 40"},
        {"text:SetText('a b c') text:SetBorderSize(30, 40) text:SetScale(2)", "70 80 60 80"},
        {"text:SetText('ab cd ef') text:SetBorderSize(60, -1)", "60 90 80 20"},
        {"text:EnableClipping(95, 0, 10, 95)", "95 90 10 5"},
        {"local parent = CreateAutoRegisterEntity() parent:SetXY(20, 30) text:AttachTo(parent) "
         "text:EnableClipping(95, 0, 10, 95)",
         "115 120 10 5"},
        {"text:EnableClipping(95, 0, 10, 95) text:ResetClippingRect()", "80 90 40 20"},
        {"text:SetFont('missing.fnt')", "nothing"},
        {"text:SetText('%s%n')", "80 90 40 20"},
    };
    for (const auto& [change, painted] : cases) {
        MakeText(change);
        EXPECT_EQ(Painted(), painted) << change;
    }
}

TEST_F(TextEntityTest, ItsColourFadesAndFollowsTheMouse) {
    const auto shown = [this](const std::string& change) {
        Lua(change);
        Step();
        return Pixel(100, 100);
    };
    MakeText("text:SetRect(0, 0, 50, 50) text:SetHighlightColor('0xff00ff00')");
    EXPECT_THAT(shown("text:SetColor('0xFF0000')"), IsAbout(0x0F0000));
    EXPECT_THAT(shown("text:SetColor('0xFFFF0000') text:SetOpacity(0.5)"), IsAbout(0x7F0000));
    // The mouse is tested against the rectangle from 0 to 50, not against the letters, which stand
    // at 100.
    MoveMouse(25, 25);
    EXPECT_EQ(shown("text:SetOpacity(1)"), Testing::kGreen);
    MoveMouse(75, 25);
    EXPECT_EQ(shown(""), Testing::kRed);
    // Setting a font anew loses the colour, so it has to be set again after a change of font.
    EXPECT_EQ(shown("text:SetFont('missing.fnt') text:SetFont('block.fnt')"), Platform::kWhite);
}

TEST_F(TextEntityTest, OnlyItsOwnWidthCountsItsTrackingAndItsBox) {
    MakeText("text:SetTracking(5) text:SetScale(2)");
    // Its own width counts tracking after the last letter too: (4 * 10 + 4 * 5) * 2 = 120. A given
    // text is measured by its longest line without tracking: 3 * 10 * 2 = 60.
    EXPECT_EQ(Eval("text:GetWidth(), text:GetWidth('a\\nabc'), text:GetSpacing()"), "120 60 1");
    Lua("text:SetBorderSize(33, 10) text:SetSpacing(3)");
    // The box width is given as it was set, without the scale of 2.
    EXPECT_EQ(Eval("text:GetWidth(), text:GetWidth('a'), text:GetSpacing()"), "33 20 3");
    EXPECT_EQ(Eval("CTextEntity('no font'):GetWidth('abc')"), "0");
}

TEST_F(TextEntityTest, OneFactoryLooksItsTextUp) {
    Write("strings.txt", "[HGESTRINGTABLE]\nGreeting = \"Hello\"\n");
    CLocalization::Instance().LoadStringTable("strings.txt");
    EXPECT_EQ(Eval("CreateTextEntity('block.fnt', 'Greeting'):GetText()"), "Hello");
    EXPECT_EQ(Eval("CreateTextEntityWOLocalization('block.fnt', 'Greeting'):GetText()"), "Greeting");
}

TEST_F(TextEntityTest, PagesKeepSentencesWholeWhereTheyCan) {
    struct Case {
        const char* text;
        float height;
        Pages pages;
    };
    // A line takes nine characters, and is 20 high.
    const Case cases[] = {
        {"", 20, {}},
        {"  Hi. Go!  ", 20, {"Hi. Go!"}},
        {"Well... Is it? Hardly", 20, {"Well...", " Is it?", "Hardly"}},
        {"Well... Is it? No", 21, {"Well... Is it? No"}},
        {"abcd efghi", 20, {"abcd", "efghi"}},
        {"Hi. one two three four. Go.", 20, {"Hi.", "one two", "three", "four.", "Go."}},
        {"a incomprehensibly b", 20, {"a", "incomprehensibly", "b"}},
        {"abcd efghi", 0, {"", "", "abcd", "efghi"}},
    };
    const CTextEntity* text = CreateTextEntityWOLocalization("block.fnt", "");
    // The height of 21 already admits a second line. "Hi." stands alone because the long sentence
    // after it has to be cut anyway, and "Go." starts a page although "four. Go." would fit in
    // nine characters. A word too long for a line stays whole on its own page.
    for (const Case& each : cases) {
        EXPECT_EQ(text->ExplodeText(each.text, 100, each.height), each.pages) << each.text;
    }
    // Without a font nothing can be measured, so the text comes back as one page, outer spaces
    // included.
    EXPECT_EQ(CreateTextEntityWOLocalization("missing.fnt", "")->ExplodeText(" A. B. ", 1, 1), Pages{" A. B. "});
}

TEST_F(TextEntityTest, APageFillsTheBoxThatItWasCutFor) {
    MakeText(R"(
        local pages = text:ExplodeText("aaa bbb ccc ddd eee fff.", 80, 40)
        assert(pages:size() == 2 and pages:get(1) == "eee fff.")
        text:SetBorderSize(80, 40)
        text:SetText(pages:get(0)))");
    EXPECT_EQ(Painted(), "65 90 70 40");
}

TEST_F(TextEntityTest, WhatIsLeftOfALongSentenceIsCutAgainBeforeTheNextOne) {
    // A line takes five characters here.
    const CTextEntity* text = CreateTextEntityWOLocalization("block.fnt", "");
    EXPECT_EQ(text->ExplodeText("word word word. End.", 60, 20), (Pages{"word", "word", "word.", "End."}));
    for (const std::string& page : text->ExplodeText("aa bb cc dd ee ff gg hh. Hi.", 60, 40)) {
        // Cutting a page again at the same size must give that one page, or it would overflow its
        // box.
        EXPECT_EQ(text->ExplodeText(page, 60, 40).size(), 1U) << page;
    }
}

}  // namespace
}  // namespace Orvane
