/*
 * Plays a level through clicks, script calls and elapsed time, and checks the notes that its
 * script hooks record. A found object pulses, flies to its line on the panel and fades; the screen
 * reports the find at once and the arrival later, and several tests stop between these stages.
 * Others destroy objects or whole levels at awkward moments. There the count of live entities,
 * taken beforehand, shows whether something was left behind. TakeNotes empties the record, so each
 * check covers what happened since the last one.
 */
#include "src/Screens/Level/LevelScreen.h"

#include "engine/scene/CountBase.h"
#include "engine/scene/EntityManager.h"
#include "engine/widgets/TextEntity.h"
#include "src/Base/GameManager/GameManager.h"
#include "src/Screens/Level/Panel.h"
#include "tests/support/TestLevel.h"

using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

using QuorFramework::CCountBase;

// Level is made public because the lambdas in kEndings and kMoments are not members, yet call it
// on the fixture.
class LevelScreen : public Testing::TestLevel {
public:
    using TestLevel::Level;

protected:
    /// The task line of the key, a child of the panel's background.
    Orvane::CTextEntity* Line(const std::string& key) const {
        // Gives null if no child has that name, or if the child is no text.
        for (QuorFramework::CEntity* child : Level().GetPanel()->GetObject("background")->GetChildren()) {
            if (child->GetName() == key) {
                return dynamic_cast<Orvane::CTextEntity*>(child);
            }
        }
        return nullptr;
    }

    bool IsStruckThrough(const std::string& key) const {
        const Orvane::CTextEntity* line = Line(key);
        // A finished line is recognised by two things together: an alpha of 0xAA and a child
        // entity. The key must name an existing line.
        return Platform::AlphaOf(line->GetColor()) == 0xAA && !line->GetChildren().empty();
    }
};

TEST_F(LevelScreen, FindsAnObjectOnlyByItsOpaqueTexels) {
    LoadLevel();
    // The point is near the key, whose position is (100, 100), but on no opaque texel, so the
    // release reports nil.
    Click(85, 85);
    EXPECT_THAT(TakeNotes(), ElementsAre("OnObjectMouseUp nil"));

    Click(110, 110);
    EXPECT_THAT(TakeNotes(), ElementsAre("OnObjectMouseDown key", "OnObjectMouseLeave key", "OnObjectFound key",
                                         "OnObjectMouseLeave key", "OnObjectMouseUp nil"));
}

TEST_F(LevelScreen, AFoundObjectPulsesFliesToItsLineAndFadesThere) {
    LoadLevel();
    const hgeVector line = Level().GetPanel()->GetTaskTextPos("KEY");
    Click(110, 110);
    TakeNotes();
    // Small steps make the stages easy to hit. Counted from here, the scale peaks near 1.5 at
    // about 0.27 seconds and is back at 1 by 1.07, with the key still in place. It is on its way
    // at 1.77 and arrives by 1.87.
    Run(0.3F - 0.032F, 0.01F);
    EXPECT_THAT(Number("key:GetScale()"), DoubleNear(1.5, 0.05));
    Run(0.8F, 0.01F);
    EXPECT_THAT(Number("key:GetScale()"), DoubleNear(1, 0.05));
    EXPECT_THAT(Number("key:GetScrX()"), DoubleNear(100, 1));
    EXPECT_EQ(Eval("key:GetLayer(), key:GetZ()"), "10 15");

    Run(0.7F, 0.01F);
    EXPECT_THAT(Eval("key:GetScrX(), key:GetScrY()"), Not("100 100"));
    EXPECT_EQ(Eval("key:HasParticleSystem()"), "true");
    EXPECT_THAT(TakeNotes(), IsEmpty());
    Run(0.1F, 0.01F);
    EXPECT_THAT(TakeNotes(), ElementsAre("OnObjectReachPanel key"));
    EXPECT_THAT(Number("key:GetScrX()"), DoubleNear(line.x, 1));
    EXPECT_THAT(Number("key:GetScrY()"), DoubleNear(line.y, 1));
    EXPECT_THAT(Number("key:GetScale()"), DoubleNear(0.3, 0.05));

    Run(0.2F, 0.01F);
    EXPECT_LT(Number("key:GetOpacity()"), 0.5);
    // The fade takes less than 0.4 seconds, after which the entity is gone and the script's handle
    // raises an error.
    Run(0.2F, 0.01F);
    EXPECT_FALSE(ErrorOf("key:GetName()").empty());
}

TEST_F(LevelScreen, ALineCountsItsObjectsUntilTheyReachIt) {
    LoadLevel();
    EXPECT_EQ(Line("COIN")->GetText(), "2 coins");
    EXPECT_EQ(Line("KEY")->GetText(), "key");
    Click(210, 110);
    // The coin is still flying, so the line keeps the old number; half a second later it has
    // arrived.
    Run(1.5F);
    EXPECT_EQ(Line("COIN")->GetText(), "2 coins");
    Run(0.5F);
    EXPECT_EQ(Line("COIN")->GetText(), "coin");
    EXPECT_FALSE(IsStruckThrough("COIN"));

    Click(310, 110);
    Run(2);
    // The text stays at \"coin\" when none are left. Only the strike-through tells that the task
    // is done.
    EXPECT_EQ(Line("COIN")->GetText(), "coin");
    EXPECT_TRUE(IsStruckThrough("COIN"));
    EXPECT_FALSE(IsStruckThrough("KEY"));
}

TEST_F(LevelScreen, AFoundObjectTakesItsTrailAlongWhenItGoes) {
    LoadLevel();
    const int before = CCountBase::GetLiveCount();
    Lua("play_field:OnObjectFound(coin1)");
    Run(1.5F);
    EXPECT_EQ(Eval("coin1:HasParticleSystem()"), "true");
    Run(1);
    EXPECT_FALSE(ErrorOf("coin1:GetName()").empty());
    // Just the coin may be missing from the count. Its trail was made after the first count, so a
    // trail left behind would keep the total from falling to one below it.
    EXPECT_EQ(CCountBase::GetLiveCount(), before - 1);
}

TEST_F(LevelScreen, TellsOfTheLastItemAtOnceAndOfAllOnceTheyHaveArrived) {
    LoadLevel();
    Click(110, 110);
    // Lets the key finish its flight first, so that the coins are all that is left.
    Run(2.5F);
    TakeNotes();
    Lua("play_field:OnObjectFound(coin1)");
    Run(0.5F);
    Lua("play_field:OnObjectFound(coin2)");
    // The last item is reported as soon as it is found, while both coins are still in the air.
    EXPECT_THAT(TakeNotes(), ElementsAre("OnObjectMouseLeave coin1", "OnObjectFound coin1", "OnObjectMouseLeave coin2",
                                         "OnObjectFound coin2", "OnLastItemFound coin2"));

    // The first coin was found 1.9 seconds ago and has arrived; the second, at 1.4, has not. The
    // end of the level waits for it, and only then is the button hidden.
    Run(1.4F);
    EXPECT_THAT(TakeNotes(), ElementsAre("OnObjectReachPanel coin1"));
    EXPECT_TRUE(Level().GetPanel()->GetObject("button_down_r")->IsVisible());
    Run(0.5F);
    EXPECT_THAT(TakeNotes(), ElementsAre("OnObjectReachPanel coin2", "OnAllItemsFound"));
    EXPECT_FALSE(Level().GetPanel()->GetObject("button_down_r")->IsVisible());
}

TEST_F(LevelScreen, AnObjectOfNoTaskFadesWhereItIsAndOneFoundAlreadyIsNotFoundAgain) {
    LoadLevel();
    // The chest has no task and the key is found twice. The chest still gets its notes, but the
    // second find of the key leaves just a warning in the log.
    Lua("play_field:OnObjectFound(chest) play_field:OnObjectFound(key) play_field:OnObjectFound(key)");
    EXPECT_THAT(TakeNotes(), ElementsAre("OnObjectMouseLeave chest", "OnObjectFound chest", "OnObjectMouseLeave key",
                                         "OnObjectFound key"));
    EXPECT_THAT(LogRows("Warning"),
                testing::IsSupersetOf({"Object belongs to no task: chest", "Object was found already: key"}));
    // The chest leaves the play field at once, though the entity lives on until it has faded.
    EXPECT_EQ(Eval("play_field:HasObject('chest'), chest:GetParent(), level:GetTask('chest')"), "false nil nil");
    Run(0.2F, 0.01F);
    EXPECT_EQ(Eval("chest:GetScrX(), chest:GetScrY()"), "600 300");
    EXPECT_LT(Number("chest:GetOpacity()"), 0.5);
    Run(0.2F, 0.01F);
    EXPECT_FALSE(ErrorOf("chest:GetName()").empty());
    Run(2.5F);
    EXPECT_THAT(TakeNotes(), ElementsAre("OnObjectReachPanel key"));
}

TEST_F(LevelScreen, AnObjectThatAScriptDestroysLeavesEveryList) {
    LoadLevel();
    Click(510, 110);
    Lua("play_field:SetTool('hammer')");
    // Puts the mouse over the key while the hammer is in the hand, so that both are in use when
    // the script destroys them.
    MoveMouse(110, 110);
    Step();
    Lua("key:Destroy() hammer:Destroy() hammer_icon:Destroy()");
    Step();
    Step();
    EXPECT_EQ(Eval("play_field:HasObject('key'), play_field:GetObject('key')"), "false nil");
    EXPECT_FALSE(Level().HasObject("key"));
    EXPECT_EQ(Eval("inventory:GetToolInfo('hammer').m_tool, inventory:GetToolInfo('hammer').m_icon"), "nil nil");
    TakeNotes();
    // Putting down a tool that no longer exists must not touch the dead entity.
    Lua("play_field:SetTool('')");
    Level().GetPanel()->OnButtonPress("Hint");
    Click(110, 110);
    // The hint has to choose a coin, as the key is gone, and the click on the key's old place
    // finds nothing.
    EXPECT_THAT(TakeNotes(), ElementsAre(testing::StartsWith("GetHintZ coin"), "OnObjectMouseUp nil"));
}

TEST_F(LevelScreen, StandsStillUnderThePauseScreenAndGoesOnAfterIt) {
    LoadLevel();
    Click(110, 110);
    TakeNotes();
    Level().OnButtonPress("Pause");
    // Three seconds would be more than enough for the flight, so the lack of notes shows that the
    // level's time stands still.
    Run(3);
    EXPECT_FALSE(Level().HasFocus());
    EXPECT_THAT(TakeNotes(), IsEmpty());
    EXPECT_TRUE(Level().GetPanel()->GetObject("button_down_r")->IsVisible());

    Tap(32);
    Run(0.6F);
    EXPECT_TRUE(Level().HasFocus());
    // The key goes on from where it stopped and reaches the panel now.
    Run(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("OnObjectReachPanel key"));
}

TEST_F(LevelScreen, F10FindsEverythingOnlyWhereCheatsAreEnabled) {
    LoadLevel();
    Tap(HGEK_F10);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    // The level is loaded already, so the setting must be looked up at the key press and not kept
    // from the start.
    Hge().Ini_SetInt("System", "CheatsEnabled", 1);
    Tap(HGEK_F10);
    Tap(HGEK_F10);
    EXPECT_THAT(TakeNotes(), ElementsAre("OnAllItemsFound", "OnAllItemsFound"));
}

TEST_F(LevelScreen, RemovesTheActiveStatesOfItsTasks) {
    // The states belong to the current player, so there has to be one before the script asks for
    // it.
    AddPlayer();
    LoadLevel();
    Lua(R"lua(
        local state = GM:GetCurrPlayer().m_gameState
        state:AddState("PTaskIsActive", "Attic(KEY)")
        state:AddState("PTaskIsActive", "Attic(COINS)")
        state:AddState("PTaskIsActive", "Cellar(KEY)")
        level:RemoveTasksActiveStates("P")
    )lua");
    // Three entries went in and two remain: entries that don't match this level and its tasks must
    // be kept.
    EXPECT_EQ(Eval("GM:GetCurrPlayer().m_gameState:GetState('PTaskIsActive'):GetSize()"), "2");
}

TEST_F(LevelScreen, CallsTheScriptObjectWhenItIsMadeAndWhenItGoes) {
    // The hook notes the number of tasks while the script object is being made; 2 shows that the
    // tasks are there by then.
    Lua("hooks.Attic = function() note('made', level:GetNTasks()) end");
    Lua(Testing::kLoadTestLevel);
    EXPECT_THAT(TakeNotes(), ElementsAre("made 2", "OnLoaded"));
    Level().OnButtonPress("Exit");
    Lua("level:DestroySelf()");
    Step();
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("OnButtonPress Exit", "OnDestroy"));
}

TEST_F(LevelScreen, ALevelWithoutAScriptObjectIsReportedOnceAndCanBeEnded) {
    // A level whose function is missing, and one whose function fails half way.
    const std::pair<const char*, const char*> kFailures[] = {{"Cellar", "'Cellar'"}, {"Attic", "no picture"}};
    Lua("hooks.Attic = function() error('no picture') end");
    for (const auto& [name, error] : kFailures) {
        const int before = CCountBase::GetLiveCount();
        Lua("load_level('" + std::string(name) + "', 'data/Levels/attic.lua')");
        for (int frame = 0; frame < 20; ++frame) {
            // The mouse wanders from x = 100 to 195 across the objects. Together with the click,
            // the button and the close this gives the screen many occasions to call its script,
            // yet one error is all that may come of it.
            MoveMouse(100 + frame * 5, 110);
            Step();
        }
        Click(210, 110);
        Level().OnButtonPress("Exit");
        Level().OnClose();
        EXPECT_THAT(TakeScriptErrors(), ElementsAre(testing::HasSubstr(error))) << name;
        EXPECT_THAT(LogRows("Warning"), Contains(testing::HasSubstr("The level " + std::string(name) + " has no")));

        Lua("play_field:GetLevelScreen():DestroySelf()");
        Step();
        Step();
        EXPECT_THAT(TakeNotes(), IsEmpty());
        // A level that failed half way has to be cleared away as completely as one that never
        // began.
        EXPECT_EQ(CCountBase::GetLiveCount(), before) << name;
    }
}

TEST_F(LevelScreen, AScriptMayMakeAPlayFieldOfItsOwn) {
    LoadLevel();
    // A play field made with nil has no level screen, yet must take objects and a tool and get
    // through its updates. The new one also becomes the global play_field.
    Lua("spare = CPlayField(nil) spare:CreateObject('lamp', Picture('object'), 800, 600, 1, 0, 1, 1) "
        "spare:SetTool('x')");
    EXPECT_EQ(Eval("play_field == spare, spare:GetLevelScreen(), spare:GetTool()"), "true nil x");
    Run(0.1F);
    // Dropping the name and collecting at once lets Lua free its side before the next frames run,
    // so a late use of it would show here.
    Lua("spare:Destroy() spare = nil collectgarbage()");
    Run(0.1F);
    TakeNotes();
}

/// Ways to end a level, and moments to end it at.
struct Ending {
    const char* name;
    void (*end)(LevelScreen&);
};

// The function brings a freshly loaded level to the moment in question. As a plain function
// pointer it takes lambdas without a capture, so everything it needs comes through the fixture.
struct Moment {
    const char* name;
    void (*reach)(LevelScreen&);
};

// The last way skips the question and hands the panel its answer directly.
const Ending kEndings[] = {
    {"DestroySelf", [](LevelScreen& test) { test.Lua("level:DestroySelf()"); }},
    {"Destroy", [](LevelScreen& test) { test.Lua("level:Destroy()"); }},
    {"ExitToMenu", [](LevelScreen& test) { test.Lua("level:ExitToMenu()"); }},
    {"AnswerExitToMenu", [](LevelScreen& test) { test.Level().GetPanel()->OnQuestionAnswer("EXIT_TO_MENU", 0); }},
};

const Moment kMoments[] = {
    {"AtOnce", [](LevelScreen&) {}},
    {"WhilePulsing",
     [](LevelScreen& test) {
         test.Click(110, 110);
         // Half a second after the click the pulse is still going on.
         test.Run(0.5F);
     }},
    {"WhileTrailing",
     [](LevelScreen& test) {
         test.Click(110, 110);
         // By now the key has left its place and carries its particle system with it.
         test.Run(1.5F);
     }},
    {"WhileFading",
     [](LevelScreen& test) {
         test.Click(110, 110);
         // The key has reached the panel and has not yet faded out, so this falls into the short
         // time between arrival and removal.
         test.Run(2);
     }},
    {"HoldingATool",
     [](LevelScreen& test) {
         test.Click(510, 110);
         test.Lua("play_field:SetTool('hammer')");
         test.Step();
     }},
    {"Paused",
     [](LevelScreen& test) {
         test.Level().OnButtonPress("Pause");
         test.Run(0.3F);
     }},
    {"Hinting",
     [](LevelScreen& test) {
         test.Level().GetPanel()->OnButtonPress("Hint");
         test.Run(0.3F);
     }},
};

// GoogleTest finds these by argument type, so they must stay in the namespace of the structs. A
// failing case then shows its names and not raw bytes.
void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

// Combine delivers the parameter as a tuple, whose parts are picked by type; Ending and Moment
// must therefore stay different types.
class LevelEnding : public LevelScreen, public testing::WithParamInterface<std::tuple<Ending, Moment>> {};

TEST_P(LevelEnding, LeavesNoEntityBehind) {
    // Counted before the level is loaded, so that everything the level makes has to be gone again
    // at the end.
    const int before = CCountBase::GetLiveCount();
    LoadLevel();
    std::get<Moment>(GetParam()).reach(*this);
    std::get<Ending>(GetParam()).end(*this);
    // Leaves time for fades and delayed deletions to finish.
    Run(2);
    // A menu that came up when the level ended would be counted as a live entity, so it is removed
    // before the comparison.
    Entities().DestroyEntityByName("MenuScreen");
    Run(0.1F);
    EXPECT_EQ(CCountBase::GetLiveCount(), before);
    TakeNotes();
}

INSTANTIATE_TEST_SUITE_P(AnyWayAtAnyMoment, LevelEnding,
                         testing::Combine(testing::ValuesIn(kEndings), testing::ValuesIn(kMoments)),
                         [](const auto& test) {
                             // Joins the two names, as in DestroySelfAtOnce. GoogleTest accepts
                             // letters, digits and underscores here and needs each name to be
                             // unique, so new entries have to keep to that. Four endings and seven
                             // moments make 28 cases.
                             return std::string(std::get<Ending>(test.param).name) + std::get<Moment>(test.param).name;
                         });

}  // namespace
