// While the console is open, every key of the frame is the console's: nothing under it hears one.

#include <algorithm>
#include <functional>
#include <tuple>

#include "engine/core/app/Console.h"
#include "engine/core/script/LuaVM.h"
#include "engine/scene/EntityManager.h"
#include "src/Base/Screen/ScreenEx.h"
#include "src/Screens/Level/LevelScreen.h"
#include "src/Screens/PauseScreen.h"
#include "tests/support/TestLevel.h"

namespace {

constexpr int kSpace = 32;
/// Frames enough for a load screen's bar to fill.
constexpr int kLoadingFrames = 180;

// Turns the P key into a button press named "Players" and hands that name to the script function
// note, so a key that reaches the screen's key map shows up among the notes.
class KeyMapScreen : public CScreenEx {
public:
    KeyMapScreen() : CScreenEx("KeyMap") {
        MapKey('P', "Players");
        ScreenShow();
    }

    void OnButtonPress(const std::string& name) override { Orvane::CallScriptFunction("note", name); }
};

// Receiver's functions take the fixture, while the fixture takes a Receiver as its parameter;
// declaring the class here breaks that circle.
class ConsoleKeyboard;

/// Something in the game that reads the keyboard, the key that it answers, and whether it has answered.
struct Receiver {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    int key;
    int character;
    std::function<void(ConsoleKeyboard&)> make;
    // May run frames and take the notes itself, so the test asks it once, after the key.
    std::function<bool(ConsoleKeyboard&)> answered;
};

// The helpers are public because the functions in kReceivers call them from outside the class.
class ConsoleKeys : public Testing::TestLevel {
public:
    using TestLevel::Level;

    bool Noted(const std::string& note) {
        const std::vector<std::string> notes = TakeNotes();
        return std::ranges::find(notes, note) != notes.end();
    }

    // Any script error counts as deleted, so the argument must name a Lua global that was set
    // before.
    bool IsDeleted(const std::string& entity) { return !ErrorOf(entity + ":GetName()").empty(); }

    void ShowTheLoadScreenWaiting() {
        Lua("loading = CreateLoadScreen('Loading') loading:Show()");
        for (int frame = 0; frame < kLoadingFrames; ++frame) {
            Step();
        }
    }

    // Turns empty when the pause screen goes, which is how the PauseScreen row sees that its key
    // was answered.
    Orvane::Handle<CPauseScreen> m_pause;
};

class ConsoleKeyboard : public ConsoleKeys, public testing::WithParamInterface<std::tuple<Receiver, bool>> {};

const Receiver kReceivers[] = {
    {"TextField", 'A', 'a',
     [](ConsoleKeyboard& test) {
         test.Lua("field = CreateTextField() field:SetRect(0, 0, 300, 40) field:SetEditable(true)");
     },
     [](ConsoleKeyboard& test) { return test.Eval("field:GetText()") == "a"; }},
    {"KeyEquivalent", HGEK_ENTER, '\r',
     [](ConsoleKeyboard& test) {
         test.Lua(
             "control = CreateTextField() control:SetKeyEquivalent(13) "
             "control:SetAction('Pressed', {Pressed = function() note('pressed') end})");
     },
     [](ConsoleKeyboard& test) { return test.Noted("pressed"); }},
    {"ScreenKeyMap", 'P', 'p',
     [](ConsoleKeyboard& test) { test.Entities().SetFocusTo(QuorFramework::CreateManaged<KeyMapScreen>()); },
     [](ConsoleKeyboard& test) { return test.Noted("Players"); }},
    {"PanelEscape", HGEK_ESCAPE, 27, [](ConsoleKeyboard& /*test*/) {},
     [](ConsoleKeyboard& test) { return test.Noted("StartIngameMenu"); }},
    {"LevelF10", HGEK_F10, 0, [](ConsoleKeyboard& test) { test.Hge().Ini_SetInt("System", "CheatsEnabled", 1); },
     [](ConsoleKeyboard& test) { return test.Noted("OnAllItemsFound"); }},
    {"MovieScreen", kSpace, ' ',
     [](ConsoleKeyboard& test) { test.Lua("movie = CreateMovieScreen('Movie') movie:SetDuration(99)"); },
     [](ConsoleKeyboard& test) {
         // The duration of 99 outlasts this run of 1, so a movie that is gone by now was ended by
         // the key.
         test.Run(1);
         return test.IsDeleted("movie");
     }},
    {"LoadScreen", kSpace, ' ', [](ConsoleKeyboard& test) { test.ShowTheLoadScreenWaiting(); },
     [](ConsoleKeyboard& test) {
         test.Step();
         return test.IsDeleted("loading");
     }},
    {"PauseScreen", kSpace, ' ',
     [](ConsoleKeyboard& test) {
         test.Level().OnButtonPress("Pause");
         test.m_pause = dynamic_cast<CPauseScreen*>(test.Entities().GetFocused());
         // A failure here leaves only this function; the test that called it goes on.
         ASSERT_TRUE(test.m_pause);
         test.Run(0.6F);
     },
     [](ConsoleKeyboard& test) {
         test.Run(0.6F);
         return !test.m_pause;
     }},
    {"ScriptKeyState", 'A', 'a',
     [](ConsoleKeyboard& test) {
         // Polls the key instead of waiting for an event, so an open console has to hide held keys
         // as well. 65 is the code of 'A'.
         test.Lua("hooks.PanelOnUpdate = function() if Input_GetKeyState(65) then note('held') end end");
     },
     [](ConsoleKeyboard& test) { return test.Noted("held"); }},
};

TEST_P(ConsoleKeyboard, AKeyReachesTheGameOnlyWhileTheConsoleIsShut) {
    const auto& [receiver, consoleOpen] = GetParam();
    LoadLevel();
    receiver.make(*this);
    Step();
    if (consoleOpen) {
        Tap(HGEK_GRAVE, '`');
        ASSERT_TRUE(Orvane::CConsole::Instance().IsVisible());
    }
    // Drops the notes made while setting up, so that those found later come from the key alone.
    TakeNotes();

    Tap(receiver.key, receiver.character);
    // The shut case proves that the receiver works at all; without it, a receiver that is deaf to
    // its key would pass the open case.
    EXPECT_EQ(receiver.answered(*this), !consoleOpen);
    if (consoleOpen) {
        // Only characters from ' ' (32) up are typed: 'a' gives "a", while Enter (13), Escape (27)
        // and F10 (0) leave the line empty. The grave that opened the console must not appear
        // either.
        EXPECT_EQ(Orvane::CConsole::Instance().GetInputLine(),
                  receiver.character >= ' ' ? std::string(1, receiver.character) : "");
    }
    TakeNotes();
}

TEST_F(ConsoleKeys, TheConsolesKeyOpensAndClosesItAndSkipsNothing) {
    LoadLevel();
    ShowTheLoadScreenWaiting();
    for (const bool open : {true, false}) {
        Tap(HGEK_GRAVE, '`');
        EXPECT_EQ(Orvane::CConsole::Instance().IsVisible(), open);
        EXPECT_FALSE(IsDeleted("loading")) << open;
    }
    // Shows that the screen was waiting for a key all along, so its surviving both graves means
    // something.
    Tap(kSpace, ' ');
    EXPECT_TRUE(IsDeleted("loading"));
}

TEST_F(ConsoleKeys, AKeyWhoseScriptErrorOpensTheConsoleStaysTheGames) {
    LoadLevel();
    // The tapped letter changes the field's text, the notification calls Broken, and its error
    // opens the console in the middle of the key's handling. The letter must still end up in the
    // field alone.
    Lua("field = CreateTextField() field:SetRect(0, 0, 300, 40) field:SetEditable(true) "
        "function Broken() error('broken') end NotificationCenter:AddObserver('Broken', 'TextChanged', nil)");
    Step();
    Tap('A', 'a');
    EXPECT_EQ(Eval("field:GetText()"), "a");
    ASSERT_TRUE(Orvane::CConsole::Instance().IsVisible());
    EXPECT_EQ(Orvane::CConsole::Instance().GetInputLine(), "");
    EXPECT_THAT(TakeScriptErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Receiver's namespace;
// without it, failures would print the struct's raw bytes.
void PrintTo(const Receiver& receiver, std::ostream* out) {
    *out << receiver.name;
}

// Nine receivers, each with the console shut and open, make 18 tests, with names such as
// TextFieldWithTheConsoleOpen.
INSTANTIATE_TEST_SUITE_P(EachReceiver, ConsoleKeyboard,
                         testing::Combine(testing::ValuesIn(kReceivers), testing::Bool()), [](const auto& test) {
                             return std::string(std::get<Receiver>(test.param).name) +
                                    (std::get<bool>(test.param) ? "WithTheConsoleOpen" : "WithTheConsoleShut");
                         });

}  // namespace
