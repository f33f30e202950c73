/*
 * Checks a text field from the key to the pixel: which characters it takes, when it stops taking
 * them, what it posts and what it draws. The fixture makes an editable field of 100 by 40 without
 * a font, whose changes and Enter key are written down as notes. Typed() empties the field by
 * script before it types, which works even when the field is not editable.
 */
#include <SDL_events.h>

#include <cstring>

#include "engine/platform/window/SdlMessageQueue.h"
#include "tests/engine/widgets/WidgetFixture.h"
#include "tests/support/ScriptedWindow.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TextFieldTest : WidgetFixture {
    TextFieldTest() {
        Lua(R"(
            function Changed(notification) note(notification:GetObject():GetText()) end
            function Entered() note("entered") end
            field = CreateTextField()
            field:SetRect(0, 0, 100, 40)
            field:SetEditable(true)
            field:SetAction("Entered")
            NotificationCenter:AddObserver("Changed", "TextChanged", field))");
        Step();
    }

    std::string Typed(std::string_view keys) {
        Lua("field:SetText('')");
        Type(keys);
        return Eval("field:GetText()");
    }
};

TEST_F(TextFieldTest, ItTakesOnlyTheCharactersThatAreSwitchedOn) {
    // C0 and FF are the ends of the range taken as Cyrillic letters; A8 and BF lie outside it and
    // are refused even when Cyrillic is on.
    const std::string keys = "aZ9()-[]_ .%|/\x1B\xC0\xFF\xA8\xBF";
    EXPECT_EQ(Typed(keys), "aZ9()-[]_ .");
    Lua("field:SetAcceptsSeparatorCharacters(false) field:SetAcceptsCyrillicCharacters(true)");
    EXPECT_EQ(Typed(keys), "aZ9\xC0\xFF");
    Lua("field:SetEditable(false)");
    EXPECT_EQ(Typed(keys), "");
}

TEST_F(TextFieldTest, ItTakesLatinAndCyrillicLettersAsTheKeyboardSendsThem) {
    Lua("field:SetText('') field:SetAcceptsCyrillicCharacters(true)");
    Platform::SdlMessageQueue keyboard;
    // One letter a frame, as a layout sends them; the last two have no place among the letters taken.
    for (const char* typed : {"F", "o", "x", " ", "Ж", "у", "к", "Ё", "ß"}) {
        // Zeroed, so that only the type and the text carry anything; the text is UTF-8, and the
        // field ends up with one byte a letter.
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::strcpy(event.text.text, typed);
        keyboard.Add(event, Window().GetViewport());
        while (const auto message = keyboard.Take()) {
            Window().Post(message->input);
        }
        Step();
    }
    // In Windows-1251 C6, F3 and EA are the three Cyrillic letters before the refused ones.
    EXPECT_EQ(Eval("field:GetText()"), "Fox \xC6\xF3\xEA");
}

TEST_F(TextFieldTest, TypingStopsWhereTheTextWouldNoLongerFitTheField) {
    EXPECT_EQ(Typed("abcdefghijkl"), "abcdefghijkl") << "no font, no width to keep to";
    // Ten pixels a letter, and the caret after them, in a field 100 wide.
    Lua("field:SetAttribute('block.fnt', 'Font name')");
    // Nine letters and the caret make 100, and a tenth letter would make 110. With tracking of -5
    // each takes 5, so 19 letters and the caret fit.
    EXPECT_EQ(Typed("abcdefghijkl"), "abcdefghi");
    Lua("field:SetTracking(-5)");
    EXPECT_EQ(Typed("abcdefghijklmnopqrstu"), "abcdefghijklmnopqrs");
    // A field without width sets no limit, just like one without a font.
    Lua("field:SetRect(0, 0, 0, 0)");
    EXPECT_EQ(Typed("abcdefghijkl"), "abcdefghijkl");
}

TEST_F(TextFieldTest, EveryChangeIsPostedAndNothingElse) {
    Lua("field:SetMaxLength(2)");
    // The first backspace finds nothing to delete and "c" exceeds the length of 2, so neither
    // posts.
    Type("\babc\b");
    // Setting the same text posts nothing, and SetText is not bound by the maximum length, which
    // still stops the "x".
    Lua("field:SetText('a') field:SetText('longer')");
    Type("x");
    EXPECT_THAT(TakeNotes(), ElementsAre("a", "ab", "a", "longer"));
}

TEST_F(TextFieldTest, ANotificationNeitherDeletesTheFieldNorKeepsItAlive) {
    Lua("function Changed(notification) collectgarbage() end");
    EXPECT_EQ(Typed("abc"), "abc");

    // The field goes away inside its own notification, so the "e" that follows must not reach it.
    Lua("function Changed(notification) note('changed') field:Destroy() end");
    Type("de");
    EXPECT_THAT(TakeNotes(), ElementsAre("changed"));
    EXPECT_NE(ErrorOf("field:GetText()"), "");
}

TEST_F(TextFieldTest, EnterFiresButAClickDoesNot) {
    Type("\r");
    EXPECT_THAT(TakeNotes(), ElementsAre("entered"));
    Click(50, 20);
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(TextFieldTest, ItDrawsCentredWithACaretWhileEditable) {
    Lua("field:SetText('%s%n')");
    for (const std::string font : {"5", "'missing.fnt'"}) {
        EXPECT_EQ(Painted(), "nothing");
        Lua("field:SetAttribute(" + font + ", 'Font name')");
    }
    EXPECT_EQ(Painted(), "nothing");

    Lua("field:SetAttribute('block.fnt', 'Font name')");
    // Four letters and the caret make 50, centred on 50. Without the caret, tracking of 2 makes
    // the text 4 * 12 = 48 wide, so it starts at 26, and the last gap stays blank: 46.
    EXPECT_EQ(Painted(), "25 10 50 20");

    Lua("field:SetEditable(false) field:SetTracking(2) field:SetOpacity(0.5)");
    EXPECT_EQ(Painted(), "26 10 46 20");
    EXPECT_THAT(Pixel(30, 20), IsAbout(0x7F7F7F));
}

}  // namespace
}  // namespace Testing
