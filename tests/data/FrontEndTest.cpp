// The game's own front-end scripts, run on the real data folder with a hand-stepped clock.

#include <filesystem>

#include "engine/core/resources/Localization.h"
#include "engine/core/resources/ResourceManager.h"
#include "engine/platform/Input.h"
#include "engine/scene/CountBase.h"
#include "engine/scene/EntityManager.h"
#include "src/Screens/Credits.h"
#include "tests/support/TestGame.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Seconds of stepped game time, not of real time, that RunUntil waits for a screen: about 150
// steps of kStep.
constexpr float kLongestScreen = 15;
/// Coarse, so that the walk through the screens stays quick.
constexpr float kStep = 0.1f;
/// The space bar, which skips whatever any key skips.
constexpr int kAnyKey = 32;

// Drives the game from outside: keys, clicks and typed text go in, and Lua expressions bring its
// state back as text through Eval. The helpers splice their arguments into Lua source, so names
// and keys must suit the quotes around them.
class FrontEndTest : public Testing::TestGame {
protected:
    using TestPlatform::Run;

    // Puts the data in place without starting the game, so that a test can still change the folder
    // first.
    void SetUp() override { LinkData(); }

    /// The real data folder, but for the one file named, whose folders are made here and the rest linked.
    void LinkData(const std::filesystem::path& without = {}) {
        namespace fs = std::filesystem;
        fs::path folder = "data";
        fs::create_directory_symlink(Testing::SourceFolder() / folder, ProgramFolder() / folder);
        // Each round turns one folder into a real one whose entries are links, all but the next
        // part of the path. For "Levels/workshop/bell.png", data is made without Levels, then
        // Levels without workshop, then workshop without bell.png. An empty path has no parts, so
        // data stays a single link.
        for (const fs::path& step : without) {
            // Removes the link itself and not the folder it points to. From the second round on
            // nothing stands at this path, which remove accepts.
            fs::remove(ProgramFolder() / folder);
            fs::create_directory(ProgramFolder() / folder);
            for (const fs::directory_entry& entry : fs::directory_iterator(Testing::SourceFolder() / folder)) {
                if (entry.path().filename() != step) {
                    fs::create_symlink(entry.path(), ProgramFolder() / folder / entry.path().filename());
                }
            }
            folder /= step;
        }
    }

    // The `and` keeps the script from calling GetName on nil while no screen is current.
    std::string Current() { return Eval("GM:GetCurrentScreen() and GM:GetCurrentScreen():GetName()"); }

    /// Steps until the named screen is current; a screen that never comes fails the test.
    void RunUntil(const std::string& screen) {
        // Looks before it steps, so a screen that is already current costs no game time.
        for (float time = 0; time < kLongestScreen && Current() != screen; time += kStep) {
            Step(kStep);
        }
        // A fatal failure leaves this helper and not the test that called it, which goes on with
        // its next line.
        ASSERT_EQ(Current(), screen);
    }

    /// Past the logo and the movie, each skipped by a key, to the main menu and what it opens first.
    void StartAtTheMenu() {
        StartGame();
        RunUntil("StudioLogo");
        Run(0.5f, kStep);
        Tap(kAnyKey);
        RunUntil("IntroMovie");
        Run(0.5f, kStep);
        Tap(kAnyKey);
        // Waits a fixed second and not for a named screen, because what opens differs: NewPlayer
        // when there is no player, Notice when the list of players is damaged.
        Run(1, kStep);
    }

    // HasState guards GetState, so a missing key gives "false" instead of an error. Get(0) reads
    // the first value alone, even where AddState has added more. There must be a current player.
    std::string State(const std::string& key) {
        return Eval("(function(state) return state:HasState('" + key + "') and state:GetState('" + key +
                    "'):Get(0) end)(GM:GetCurrPlayer().m_gameState)");
    }

    // Makes the player directly in the script, past the name dialog and its limits, and makes it
    // the current one. The name stands between single quotes and so must not contain one.
    void AddPlayer(const std::string& name) {
        Lua("GM:AddPlayer('" + name + "') GM:SetCurrPlayer('" + name + "', true)");
    }

    /// Keeps each text that the screens make from the string table in `shown`, by its key.
    void KeepShownTexts() {
        // Replaces UI.Text with a wrapper that still calls the old one. Texts made before this
        // call are missing from `shown`, and a key used twice keeps its latest text.
        Lua("shown = {} local text = UI.Text "
            "UI.Text = function(parent, key, ...) shown[key] = text(parent, key, ...) return shown[key] end");
    }

    /// The task keys of the level that runs, in the order in which the panel lists them: column by column.
    std::string TaskLineOrder() {
        // Sorts by the places that the panel reports, not by the order of the description: lines
        // at (10, 40), (200, 10) and (10, 10) come out as third, first, second. Lines of one
        // column must have exactly the same x to be sorted by y.
        return Eval(
            "(function() local lines = {} "
            "  for _, task in ipairs(Scene.Running().description.tasks) do "
            "    local place = Levels.Current():GetPanel():GetTaskTextPos(task.key) "
            "    lines[#lines + 1] = {key = task.key, x = place.x, y = place.y} end "
            "  table.sort(lines, function(a, b) return a.x < b.x or (a.x == b.x and a.y < b.y) end) "
            "  local keys = {} for _, line in ipairs(lines) do keys[#keys + 1] = line.key end "
            "  return table.concat(keys, ' ') end)()");
    }

    float WidthIn(const std::string& font, const std::string& text) {
        return Orvane::CResourceManager::Instance().GetFont("data/Font/" + font + ".fnt")->GetStringWidth(text);
    }

    // Gives "nil" when the running scene shows no message.
    std::string Message() { return Eval("Scene.Running().message and Scene.Running().message:GetText()"); }
    // Has no guard for a missing message, unlike Message, so the tests check the text first.
    double MessageOpacity() { return Number("Scene.Running().message:GetOpacity()"); }
    std::string Cursor() { return Game().GetCursor()->name; }
};

TEST_F(FrontEndTest, WalksAFirstStartToTheFirstLevel) {
    StartAtTheMenu();
    ASSERT_EQ(Current(), "NewPlayer");
    Type("Ann\r");
    RunUntil("PlayMode");
    // This click chooses Expert, as the player's state shows once the menu is back.
    Click(604, 470);
    RunUntil("MainMenu");
    EXPECT_EQ(Eval("GM:GetCurrPlayer().name"), "Ann");
    EXPECT_EQ(State("ChosedPlayMode"), "Expert");

    Click(220, 360);
    RunUntil("Comics");
    // The page ignores keys until its captions are in, so the wait has to outlast them.
    Run(3.5f, kStep);
    Tap(kAnyKey);
    RunUntil("Loading");
    // The bar fills by updates, 174 of them at the most.
    Run(4, 0.02f);
    Tap(kAnyKey);
    RunUntil("workshop");
    EXPECT_EQ(State("NextLevel"), "workshop");
}

TEST_F(FrontEndTest, PlayMakesAPlayerWhenThereIsNoneAndThenPlays) {
    StartAtTheMenu();
    ASSERT_EQ(Current(), "NewPlayer");
    // Leaves the name dialog without making a player, so the menu stands there with none.
    Tap(HGEK_ESCAPE);
    RunUntil("MainMenu");

    Click(220, 360);
    RunUntil("NewPlayer");
    Type("Ann\r");
    RunUntil("PlayMode");
    Click(420, 470);
    // Having come from Play, the choice of mode leads on into the story; after the dialog of a
    // first start it leads back to the menu.
    RunUntil("Comics");
    EXPECT_EQ(Eval("GM:GetCurrPlayer().name"), "Ann");
}

TEST_F(FrontEndTest, RefusesANameThatIsBlankOrTakenAndSaysWhy) {
    StartAtTheMenu();
    Tap(HGEK_ESCAPE);
    RunUntil("MainMenu");
    AddPlayer("Ann");
    // The wrapper around CreateTextField keeps the dialog's field in the global `field`, where its
    // text can be read later. It has to be in place before Players.New builds the dialog.
    Lua("local create = CreateTextField CreateTextField = function() field = create() return field end "
        "Players.New(function() end)");
    RunUntil("NewPlayer");
    Run(1, kStep);
    // Notes the text and then opens the real notice, so the dialogs follow their usual path.
    Lua("local notice = Dialogs.Notice "
        "Dialogs.Notice = function(heading, text, ...) note(text) return notice(heading, text, ...) end");
    // A blank name comes back empty; a taken one stays to be mended. The notice closes by Return or Escape alike.
    const struct {
        std::string typed, told, left;
        int closingKey;
    } kNames[] = {
        {"", "A name cannot be left blank. Please type one.", "", HGEK_ENTER},
        {"  ", "A name cannot be left blank. Please type one.", "", HGEK_ESCAPE},
        {"Ann ", "There is a player called Ann already. Please choose another name.", "Ann ", HGEK_ESCAPE},
    };
    // The Return that confirms a name is added here. "Ann " counts as taken although the player is
    // called "Ann", so the space at the end does not make it a different name, yet the field keeps
    // it.
    for (const auto& [typed, told, left, closingKey] : kNames) {
        Type(typed + "\r");
        RunUntil("Notice");
        EXPECT_THAT(TakeNotes(), ElementsAre(told)) << "'" << typed << "'";
        Tap(closingKey);
        RunUntil("NewPlayer");
        // Gives a dialog that is wrongly on its way out the time to disappear before the check.
        Run(1, kStep);
        ASSERT_EQ(Current(), "NewPlayer") << "the name dialog stays";
        EXPECT_EQ(Eval("field:GetText()"), left) << "'" << typed << "'";
    }
    // Still Ann alone: none of the refused names made a player.
    EXPECT_EQ(Eval("GM:GetProfilesCount()"), "1");
}

TEST_F(FrontEndTest, ALongNameFitsTheFieldAndTheGreeting) {
    StartAtTheMenu();
    Type(std::string(16, 'M') + "\r");
    RunUntil("PlayMode");
    const std::string name = Eval("GM:GetCurrPlayer().name");
    // Fewer letters than the 16 typed, so the field did stop taking them, but enough to leave a
    // usable name.
    EXPECT_THAT(name.size(), testing::AllOf(testing::Gt(4U), testing::Lt(16U)));
    // The field is 300 wide inside its rivets, and draws the caret after the name.
    EXPECT_LE(WidthIn("player_name", name + "|"), 300) << name;
    // Holds the limit from the other side: with one more M the text would be too wide, so the
    // field did not stop early.
    EXPECT_GT(WidthIn("player_name", name + "M|"), 300) << name;

    // A name from before the limit, too.
    Lua("local plain = UI.PlainText UI.PlainText = function(parent, ...) "
        "  local text = plain(parent, ...) if parent:GetName() == 'MainMenu' then greeting = text end return text end");
    for (const std::string& shown : {name, std::string(16, 'M')}) {
        // AddPlayer does not go through the field, which is how the second name keeps all 16
        // letters.
        AddPlayer(shown);
        Lua("Flow.ToMenu()");
        RunUntil("MainMenu");
        // The menu refreshes whenever the players' list closes.
        for (int refresh = 0; refresh < 2; ++refresh) {
            // The x is taken as the middle of the text, which therefore runs from x - width / 2 to
            // x + width / 2. Both ends must stay within 0 to 512, the left half of the screen.
            const double width = Number("greeting:GetWidth()");
            EXPECT_GE(Number("greeting:GetScrX()") - width / 2, 0) << shown << ", refresh " << refresh;
            EXPECT_LE(Number("greeting:GetScrX()") + width / 2, 512) << shown << ", refresh " << refresh;
            // The second round measures the greeting as this refresh leaves it.
            Lua("MainMenu.Refresh()");
        }
    }
}

TEST_F(FrontEndTest, TheStoryPageTakesNoKeyOrClickUntilItsCaptionsAreIn) {
    StartAtTheMenu();
    AddPlayer("Ann");
    // Closes the name dialog that opened before Ann was added.
    Tap(HGEK_ESCAPE);
    RunUntil("MainMenu");
    // A double-click on Play, then a key and a click in the page's first second.
    Click(220, 360);
    // Leaves 0.12 seconds between the clicks, so that the second can arrive while the change of
    // screens is still under way.
    Step(0.12f);
    Click(220, 360);
    RunUntil("Comics");
    Run(0.5f, kStep);
    Tap(kAnyKey);
    Click(512, 384);
    Run(1, kStep);
    // More than a second after the key and the click the page still stands, so they were dropped
    // and not kept for later.
    EXPECT_EQ(Current(), "Comics");
    Run(2, kStep);
    // The same click that was ignored before now ends the page.
    Click(512, 384);
    RunUntil("Loading");
}

TEST_F(FrontEndTest, ARechargingButtonAnswersAClickWithASound) {
    StartAtTheMenu();
    AddPlayer("Ann");
    // Goes straight to the level without the story and the loading page, so the menu is closed
    // here as well.
    Lua("MainMenu.Close() Levels.Start('workshop')");
    RunUntil("workshop");
    Run(1, kStep);
    // The wrapper notes each sound's name and still plays it.
    Lua("local play = PlaySound PlaySound = function(name) note(name) play(name) end");
    // Presses the hint button, which then starts to recharge.
    Click(90, 698);
    Run(0.5f, kStep);
    ASSERT_EQ(Eval("Levels.Current():GetPanel():IsHintEnabled()"), "false") << "the hint was used";
    EXPECT_THAT(TakeNotes(), testing::Not(testing::Contains("wrong")));
    // Almost ready, and still not.
    Lua("Levels.Current():GetPanel():SetDelayTimer(0.5)");
    Click(90, 698);
    // TakeNotes hands over what was noted since it was last called, so this click made exactly one
    // sound.
    EXPECT_THAT(TakeNotes(), ElementsAre("wrong"));
}

TEST_F(FrontEndTest, TaskLinesKeepTheirOrderWhenALevelStartsAgain) {
    StartAtTheMenu();
    AddPlayer("Ann");
    Lua("MainMenu.Close() Levels.Start('workshop')");
    RunUntil("workshop");
    const std::string order = TaskLineOrder();
    // Two empty lists would also be equal, so a known key is asked for before the order is
    // compared.
    ASSERT_THAT(order, HasSubstr("TASK_ACORN"));

    // Counts of three and two down to one, which shortens their lines, and the game left and started again.
    for (const char* name : {"acorn_1", "acorn_2", "mouse_1", "moth_3"}) {
        // Marks the objects as found in the player's state, without clicks in the level.
        Lua(std::string("GM:GetCurrPlayer().m_gameState:AddState('workshopFound', '") + name + "')");
    }
    // The second start has to read the finds from what is saved here.
    Lua("GM:SavePlayers()");
    Quit();
    StartAtTheMenu();
    Lua("MainMenu.Close() Levels.Start('workshop')");
    RunUntil("workshop");
    // Three acorns less acorn_1 and acorn_2 leave one. This shows that the finds were loaded;
    // without them an unchanged order would prove nothing.
    EXPECT_EQ(Eval("Levels.Current():GetTask('acorn_3'):GetNumberOfObjects()"), "1");
    EXPECT_EQ(TaskLineOrder(), order);
}

TEST_F(FrontEndTest, TellsOfADamagedListOfPlayersAndTheSameNameGetsItsProgressBack) {
    StartGame();
    AddPlayer("Ann");
    Lua("GM:GetCurrPlayer().m_gameState:SetState('NextLevel', 'loft') GM:SavePlayers()");
    Quit();
    // Written after Quit, so that the game's own saving cannot replace it. It is well-formed XML
    // and even names Ann, so parsing alone would not reject it.
    Write(
        UserFolder() / "data/users.xml",
        "<Players><Profiles CurrentPlayer=\"Ann\"><Player Name=\"Ann\"/></Profiles><Checksum Value=\"1\"/></Players>");
    StartAtTheMenu();
    EXPECT_EQ(Current(), "Notice");
    // Eval puts a space between two results, so the text starts with a space when the first result
    // is empty.
    EXPECT_EQ(Eval("GM.last_players_load_result_, GM:GetProfilesCount()"), " 0");

    Tap(HGEK_ENTER);
    RunUntil("NewPlayer");
    Type("Ann\r");
    RunUntil("PlayMode");
    // The list was overwritten, but the progress is kept apart from it and is found again by the
    // name.
    EXPECT_EQ(State("NextLevel"), "loft");
}

TEST_F(FrontEndTest, GoesFromLevelToLevelToTheEndingAndStartsAgain) {
    StartAtTheMenu();
    AddPlayer("Ann");
    // Leaves a find from the first level, which the new game at the end must clear.
    Lua("GM:GetCurrPlayer().m_gameState:SetState('workshopFound', 'bell')");

    Lua("Flow.LevelComplete('workshop')");
    EXPECT_EQ(State("NextLevel"), "loft");
    RunUntil("Loading");
    // Has to come before the ending is built, since its texts are caught as they are made.
    KeepShownTexts();
    Lua("Flow.LevelComplete('loft')");
    // After the last level there is no next one, and "-" stands in its place.
    EXPECT_EQ(State("NextLevel"), "-");
    RunUntil("Ending");
    EXPECT_EQ(Number("shown.ENDING_CONTINUE:GetOpacity()"), 0) << "before a key or a click counts";
    Run(3, kStep);
    EXPECT_EQ(Number("shown.ENDING_CONTINUE:GetOpacity()"), 1);
    Tap(kAnyKey);
    RunUntil("credits");
    Tap(HGEK_ESCAPE);
    RunUntil("MainMenu");

    // With "-" as the next level, Play begins a new game: back to the workshop, and with the list
    // of finds gone, for which State gives "false".
    Lua("Flow.Play()");
    EXPECT_EQ(State("NextLevel"), "workshop");
    EXPECT_EQ(State("workshopFound"), "false");
}

TEST_F(FrontEndTest, TheLoftsLastStepsKeepTheirInstructionsAndThePanelItsCorniceAndAReadyHint) {
    StartAtTheMenu();
    AddPlayer("Ann");
    // Every task's object found and the oil can in the tray: the gear is left.
    for (const char* name : {"apple_1", "apple_2", "apple_3", "compass", "hammer", "matchbox", "mitten_1", "mitten_2",
                             "owl", "spyglass"}) {
        Lua(std::string("GM:GetCurrPlayer().m_gameState:AddState('loftFound', '") + name + "')");
    }
    Lua("GM:GetCurrPlayer().m_gameState:SetState('loftOilCan', 'taken')");
    // The state is filled in before the level starts, so the level opens at its last steps.
    Lua("MainMenu.Close() Levels.Start('loft')");
    RunUntil("loft");
    const std::string cornice = "Levels.Current():GetPanel():GetObject('cornice'):IsHidden()";

    // Ten seconds would be enough for a passing message to fade; full opacity afterwards shows
    // that the instruction stays.
    Run(10, kStep);
    EXPECT_EQ(Message(), "The great gear is rusted fast. Something could loosen it.");
    EXPECT_EQ(MessageOpacity(), 1);
    MoveMouse(512, 524);
    Run(0.1f, kStep);
    EXPECT_EQ(Cursor(), "CursorActive") << "over the gear";
    MoveMouse(700, 300);
    Run(0.1f, kStep);
    EXPECT_EQ(Cursor(), "CursorDefault");

    // The oil can from the tray's first socket, onto the gear: the lens follows.
    Click(41, 469);
    Click(512, 524);
    Run(10, kStep);
    EXPECT_EQ(Message(), "Turn each ring until its mark points to the top");
    EXPECT_EQ(MessageOpacity(), 1);
    EXPECT_EQ(Eval(cornice), "true");
    // The place of the hint button serves as the skip while the lens is open. Pressed too early,
    // it must leave the instruction alone.
    Click(90, 698);
    Run(0.5f, kStep);
    EXPECT_EQ(Message(), "Turn each ring until its mark points to the top") << "the skip is not ready";
    // This click turns a ring, after which the instruction has done its work.
    Click(512, 140);
    Run(0.5f, kStep);
    EXPECT_EQ(Message(), "nil") << "once a ring has turned";

    // Called from the script because the button is still recharging.
    Lua("Lens.Skip()");
    Run(2, kStep);
    ASSERT_EQ(Eval("Lens.IsRunning()"), "false");
    EXPECT_EQ(Eval(cornice), "false");
    // Through the lit seconds before the ending, the hint is ready, though the skip's recharge had not run out.
    Lua("panel = Levels.Current():GetPanel() filled = panel:GetObject('timer_filled')");
    // Three answers in one text: the hint is ready, the filled timer is visible, and it hangs on
    // the hint's button.
    const std::string hint = "panel:IsHintEnabled(), filled:IsHidden(), filled:GetParent():GetName()";
    EXPECT_EQ(Eval(hint), "true false button_l_hint");
    // Asks again two seconds later, in case a recharge left over from the skip changes the button.
    Run(2, kStep);
    EXPECT_EQ(Eval(hint), "true false button_l_hint");
}

TEST_F(FrontEndTest, AToolPutBackByAClickOnNothingComesBackAtTheNextClick) {
    StartAtTheMenu();
    AddPlayer("Ann");
    Lua("GM:GetCurrPlayer().m_gameState:SetState('loftOilCan', 'taken')");
    Lua("MainMenu.Close() Levels.Start('loft')");
    RunUntil("loft");
    Run(1, kStep);
    const std::string held = "play_field:GetTool()";
    // Goes round three times, because a tool put back wrongly might fail only when it is next
    // picked up.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Click(41, 469);
        Run(0.5f, kStep);
        EXPECT_EQ(Eval(held), "oil_can") << "from the tray";
        Click(700, 300);
        Run(1, kStep);
        EXPECT_EQ(Eval(held), "") << "back in the tray";
    }
}

TEST_F(FrontEndTest, ALevelLeftWhileTheCursorBeckonsLeavesThePlainCursor) {
    StartAtTheMenu();
    AddPlayer("Ann");
    Lua("MainMenu.Close() Levels.Start('loft')");
    RunUntil("loft");
    MoveMouse(512, 524);
    Run(0.5f, kStep);
    ASSERT_EQ(Cursor(), "CursorActive");

    Tap(HGEK_ESCAPE);
    RunUntil("IngameMenu");
    Run(0.5f, kStep);
    // Chooses the way back to the main menu while the level is still open beneath.
    Click(512, 482);
    RunUntil("MainMenu");
    Run(0.5f, kStep);
    EXPECT_EQ(Eval("Levels.Current()"), "nil");
    // Once the level is gone nothing in it can reset the cursor, so that has to happen on the way
    // out.
    EXPECT_EQ(Cursor(), "CursorDefault");
}

TEST_F(FrontEndTest, EveryLineOfTheCreditsFitsTheirArea) {
    StartAtTheMenu();
    // Catches the width that the script gives the credits' area. The wrapper must be in place
    // before Credits.Show calls SetRect.
    Lua("local setRect = CreditsScreen.SetRect "
        "CreditsScreen.SetRect = function(screen, x, y, width, height) "
        "  creditsWidth = width setRect(screen, x, y, width, height) end "
        "Credits.Show()");
    const float width = static_cast<float>(Number("creditsWidth"));
    const hgeFont& font = *Orvane::CResourceManager::Instance().GetFont("data/Font/default.fnt");

    std::vector<std::string> lines = {std::string(kCreditsClosingLines)};
    for (const CreditsSection& section : GetCreditsSections()) {
        // Headings are keys of the string table and are measured as their localized text, while
        // rows are the text itself.
        lines.push_back(Orvane::CLocalization::Instance().GetString(section.headingKey));
        lines.insert(lines.end(), section.rows.begin(), section.rows.end());
    }
    for (const std::string& line : lines) {
        EXPECT_LE(font.GetStringWidth(line, true), width) << line;
    }
}

TEST_F(FrontEndTest, PausesALevelWhileTheWindowIsAway) {
    StartAtTheMenu();
    AddPlayer("Ann");
    Lua("MainMenu.Close() Levels.Start('workshop')");
    RunUntil("workshop");
    Run(1, kStep);
    // Makes sure that the pause seen below comes from the lost focus and not from the start of the
    // level.
    ASSERT_EQ(Eval("Levels.Current():GetPanel():IsPaused()"), "false");

    SetFocus(false);
    Run(0.5f, kStep);
    EXPECT_EQ(Eval("Levels.Current():GetPanel():IsPaused()"), "true");
    SetFocus(true);
    Run(0.5f, kStep);
    // The level is expected to run again after this key, not as soon as the focus is back.
    Tap(kAnyKey);
    Run(1, kStep);
    EXPECT_EQ(Eval("Levels.Current():GetPanel():IsPaused()"), "false");
}

TEST_F(FrontEndTest, AnswersConsoleCommands) {
    StartAtTheMenu();
    // Lua's long brackets let a command contain quotes, as in error('broken'); a "]]" inside it
    // would end the text early.
    const auto command = [&](const std::string& line) {
        return Eval("ProcessConsoleCommand(Console, [[" + line + "]])");
    };

    // A bare expression gives its value just as a return statement does; several results are
    // joined by tabs, nil included.
    EXPECT_EQ(command("lua 1 + 2"), "3");
    EXPECT_EQ(command("lua return 'a', nil"), "a\tnil");
    EXPECT_THAT(command("lua error('broken')"), HasSubstr("broken"));
    EXPECT_THAT(command("help"), HasSubstr("lua CODE"));
    // No player is chosen yet, but an unknown level is reported as such; a known one asks for the
    // player.
    EXPECT_THAT(command("level attic"), HasSubstr("no level 'attic'"));
    EXPECT_THAT(command("level workshop"), HasSubstr("choose a player"));
    EXPECT_THAT(command("fly"), HasSubstr("unknown command"));

    AddPlayer("Ann");
    EXPECT_EQ(command("level loft"), "level loft");
    RunUntil("loft");
    EXPECT_EQ(command("menu"), "menu");
    RunUntil("MainMenu");

    const auto complete = [&](const std::string& typed, const std::string& line) {
        return Eval("GetAutocompletion(Console, '" + typed + "', '" + line + "')");
    };
    // `typed` stays what the user wrote while `line` is the last completion, so repeated requests
    // go round: workshop, loft, workshop.
    EXPECT_EQ(complete("level ", "level "), "level workshop");
    EXPECT_EQ(complete("level ", "level workshop"), "level loft");
    EXPECT_EQ(complete("level ", "level loft"), "level workshop");
    EXPECT_EQ(complete("level lo", "level lo"), "level loft");
    // With nothing to complete, the line comes back unchanged.
    EXPECT_EQ(complete("lua x", "lua x"), "lua x");
}

TEST_F(FrontEndTest, TheLevelCommandClosesWhateverTheFrontEndHasOpen) {
    StartAtTheMenu();
    AddPlayer("Ann");
    // Opens the console, enters the line and closes the console again, so that later keys reach
    // the game.
    const auto console = [&](const std::string& line) {
        Tap(HGEK_GRAVE, '`');
        Type(line + "\r");
        Tap(HGEK_GRAVE, '`');
    };
    // By the script that opens it, and the name of its screen. The credits after the ending lead to the menu.
    const std::pair<std::string, std::string> kOpen[] = {
        {"Options.Show(UI.kLayerDialog)", "Options"},
        {"Credits.Show(Flow.ToMenu)", "credits"},
        {"Players.Show(MainMenu.Refresh)", "Players"},
        {"Dialogs.Notice('NOTICE_TITLE', 'Noted')", "Notice"},
        {"Options.Show(UI.kLayerDialog) Dialogs.Confirm('NOTICE_TITLE', 'Asked', Flow.ToMenu)", "Question"},
    };
    for (const auto& [open, screen] : kOpen) {
        SCOPED_TRACE(open);
        Lua(open);
        Run(1, kStep);
        ASSERT_EQ(Current(), screen);
        console("level loft");
        Run(2, kStep);
        EXPECT_EQ(Current(), "loft");
        // Options and MainMenu are looked for in every case, since the last one has Options open
        // beneath the Question.
        for (const std::string& name : {screen, std::string("Options"), std::string("MainMenu")}) {
            EXPECT_FALSE(Entities().FindEntity(name)) << name;
        }
        Tap(HGEK_ESCAPE);
        RunUntil("IngameMenu");
        // Leaves for the menu with the in-game menu open, which also sets the stage for the next
        // case.
        console("menu");
        RunUntil("MainMenu");
    }
}

TEST_F(FrontEndTest, ALevelWhoseScriptFailsGoesBackToTheMenuAndLeavesNothing) {
    // Takes away the link that SetUp made, so that LinkData can build the folder again without one
    // picture that the level needs.
    std::filesystem::remove(ProgramFolder() / "data");
    LinkData("Levels/workshop/bell.png");
    StartAtTheMenu();
    AddPlayer("Ann");
    // With a next level already set, Play goes past the story to the loading page.
    Lua("GM:GetCurrPlayer().m_gameState:SetState('NextLevel', 'workshop')");
    Tap(HGEK_ESCAPE);
    Run(2, kStep);
    ASSERT_EQ(Current(), "MainMenu");
    // Where the level's panel would stand, and the middle of the screen.
    const std::pair<int, int> kSpots[] = {{100, 740}, {512, 700}, {900, 740}, {512, 384}};
    // The menu's colours before the failure; a picture left behind at one of the spots would
    // change them.
    std::vector<Platform::Color> menu;
    for (const auto& [x, y] : kSpots) {
        menu.push_back(Pixel(x, y));
    }
    // Counted once the menu has settled, so that objects left over from the failed level show as a
    // higher number.
    const int before = QuorFramework::CCountBase::GetLiveCount();

    Click(220, 360);
    RunUntil("Loading");
    Run(4, 0.02f);
    Tap(kAnyKey);
    // Keeps the mouse moving for a second, so that its events also arrive while the level fails
    // and is put away.
    for (int frame = 0; frame < 50; ++frame) {
        MoveMouse(300 + frame, 300);
        Step(0.02f);
    }
    RunUntil("MainMenu");
    Run(2, kStep);
    // Exactly one error: the failed level is not run any further.
    EXPECT_THAT(TakeScriptErrors(), ElementsAre(HasSubstr("scene.lua")));
    EXPECT_EQ(Eval("Levels.Current()"), "nil");
    EXPECT_EQ(QuorFramework::CCountBase::GetLiveCount(), before);
    for (size_t spot = 0; spot < menu.size(); ++spot) {
        EXPECT_EQ(Pixel(kSpots[spot].first, kSpots[spot].second), menu[spot]) << spot;
    }
}

}  // namespace
