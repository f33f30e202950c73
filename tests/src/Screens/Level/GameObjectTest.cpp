/*
 * Checks level objects through the Lua interface and tasks directly in C++. The object tests load
 * the level, change an object from a script and read the result back, either by a lookup at a
 * position or by the object's own getters. Deletion takes effect with a later step, so several
 * tests step before they expect a script error from a dead object. The task tests build CTask
 * themselves and follow its counts and its console messages.
 */
#include "src/Screens/Level/GameObject.h"

#include "engine/core/app/Console.h"
#include "src/Screens/Level/Task.h"
#include "tests/support/TestLevel.h"

using testing::ElementsAre;

namespace {

class GameObject : public Testing::TestLevel {
protected:
    std::string FoundAt(float x, float y) {
        return Eval("(play_field:FindObjectByPos(Vector(" + std::to_string(x) + ", " + std::to_string(y) +
                    ")) or {GetName = function() return 'nothing' end}):GetName()");
    }
};

TEST_F(GameObject, TheTopmostOpaqueObjectIsFoundAndOfEqualsTheFirst) {
    LoadLevel();
    // The two overlap at (715, 515), where the one added first wins while their heights are equal.
    // Raising b changes the answer there, but (705, 505) lies before b's corner and stays with a.
    Lua("AddObject('a', 700, 500) AddObject('b', 710, 510)");
    EXPECT_EQ(FoundAt(715, 515), "a");
    EXPECT_EQ(FoundAt(695, 495), "nothing");
    EXPECT_EQ(FoundAt(705, 505), "a");
    Lua("b:SetZ(2)");
    EXPECT_EQ(FoundAt(715, 515), "b");
    EXPECT_EQ(FoundAt(705, 505), "a");
}

TEST_F(GameObject, HiddenFadedAndIgnoredObjectsAreNeverFound) {
    LoadLevel();
    const std::pair<const char*, const char*> cases[] = {
        {"key:SetVisible(false)", "key:SetVisible(true)"},
        {"key:SetOpacity(0)", "key:SetOpacity(1)"},
        {"key:Hide()", "key:Show()"},
        {"play_field:IgnoreOnTestPoint('key')", "play_field:DoNotIgnoreOnTestPoint('key')"},
    };
    // Each way of hiding is undone before the next, so a case can't pass because of the one before
    // it.
    for (const auto& [hide, show] : cases) {
        Lua(hide);
        EXPECT_EQ(FoundAt(110, 110), "nothing") << hide;
        Lua(show);
        EXPECT_EQ(FoundAt(110, 110), "key") << show;
    }
}

TEST_F(GameObject, KeepsItsAngleInRadiansAndItsMaximumOpacityWithinBounds) {
    LoadLevel();
    // The 180 goes in as degrees and comes back as radians, 3.1415927.
    Lua("turned = play_field:CreateObject('turned', Picture('object'), 0, 0, 0, 180, 1, 1)");
    EXPECT_EQ(Eval("string.format('%.7f', turned:GetAngle())"), "3.1415927");
    EXPECT_EQ(Eval("key:GetMaxOpacity()"), "1");
    Lua("key:SetMaxOpacity(1.5)");
    EXPECT_EQ(Eval("key:GetMaxOpacity()"), "1");
    Lua("key:SetMaxOpacity(-1)");
    EXPECT_EQ(Eval("key:GetMaxOpacity()"), "0");
}

TEST_F(GameObject, AFollowingParticleSystemStaysJustAboveItWithinItsFrame) {
    LoadLevel();
    // Resetting must be harmless on an object that has no particle system.
    Lua("key:ResetParticleSystem()");
    EXPECT_EQ(Eval("key:HasParticleSystem(), key:GetParticleSystem()"), "false nil");
    Lua("key:SetZ(4) key:AddParticleSystem('data/ParticleSystem/HintNew.psi', 'HintNewParticle', true)");
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        // The key stands at height 4 and its particles at 4.1, in front of it but below an object
        // at 5. They may roam, yet stay within 20 pixels of (100, 100) on both axes.
        EXPECT_NEAR(Number("key:GetParticleSystem():GetScrZ()"), 4.1, 1e-5);
        EXPECT_LE(std::abs(Number("key:GetParticleSystem():GetScrX()") - 100), 20);
        EXPECT_LE(std::abs(Number("key:GetParticleSystem():GetScrY()") - 100), 20);
    }
    // The script keeps its own handle in trail. The reset hides the system at once, while the
    // entity can still be asked; after the next step the handle is dead and using it is an error.
    Lua("trail = key:GetParticleSystem() key:ResetParticleSystem()");
    EXPECT_EQ(Eval("key:HasParticleSystem(), trail:IsVisible()"), "false false");
    Step();
    EXPECT_FALSE(ErrorOf("trail:GetName()").empty());
}

TEST_F(GameObject, AScreenUnlistsARemovedObjectAndDestroysADeletedOne) {
    LoadLevel();
    // Both objects bear the same name, and a lookup gives the first. One removal is enough for the
    // name to be unknown to the panel, and the first object loses its parent.
    Lua(R"(
        first = panel:CreateObject('twin', Picture('object'), 300, 500, 1, 0, 1, 1)
        second = panel:CreateObject('twin', Picture('object'), 400, 500, 1, 0, 1, 1)
        assert(panel:GetObject('twin') == first and first:GetParent() == panel)
        panel:RemoveObject('twin')
    )");
    EXPECT_EQ(Eval("panel:HasObject('twin'), panel:GetObject('twin'), first:GetParent()"), "false nil nil");
    // Deleting a name that the panel doesn't have must do no harm.
    Lua("button_r = panel:GetObject('button_r') panel:DeleteObject('button_r') panel:DeleteObject('nothing')");
    Step();
    EXPECT_EQ(Eval("panel:HasObject('button_r')"), "false");
    // Removed objects live on after the step, unlike the deleted button, whose handle now raises
    // an error.
    EXPECT_EQ(ErrorOf("first:GetName() second:GetName()"), "");
    EXPECT_FALSE(ErrorOf("button_r:GetName()").empty());
}

using Task = Testing::TestLevel;

TEST_F(Task, ComplainsOfAKeyWithoutAText) {
    constexpr const char* kMissing = "ERROR: String \"NOPE\" was not found in localization";
    constexpr const char* kEmpty = "WARNING: String \"EMPTY\" has empty localization";
    const struct {
        const char* singular;
        const char* plural;
        std::vector<std::string> printed;
    } cases[] = {
        {"NOPE", "", {kMissing}}, {"KEY", "NOPE", {kMissing}}, {"NOPE", "NOPE", {kMissing, kMissing}},
        {"EMPTY", "", {kEmpty}},  {"COIN", "COINS", {}},
    };
    Orvane::CConsole& console = Orvane::CConsole::Instance();
    for (const auto& [singular, plural, printed] : cases) {
        // A complaint opens the console, so it is closed first; otherwise the visibility check
        // would see the effect of an earlier case.
        console.Close();
        const auto& output = console.GetOutput();
        const size_t before = output.size();
        CTask task(singular, plural);
        // The newest line comes first.
        const auto count = static_cast<std::ptrdiff_t>(output.size() - before);
        // Walks the new lines backwards to get them oldest first. With output {b, a, old} and a
        // count of 2, it starts at a and ends at b.
        const std::vector<std::string> added(output.rend() - count, output.rend());
        EXPECT_EQ(added, printed) << singular << " " << plural;
        EXPECT_EQ(console.IsVisible(), !printed.empty()) << singular << " " << plural;
    }
}

TEST_F(Task, AFoundNameIsInFlightEvenIfItWasNeverAdded) {
    CTask task("COIN", "COINS");
    task.AddObject("coin1");
    // The same name added twice counts once.
    task.AddObject("coin1");
    EXPECT_EQ(task.GetNumberOfObjects(), 1U);
    // An unknown name leaves the remaining objects alone but still adds to those in flight, so
    // after coin1 there are 0 left and 2 flying.
    task.OnObjectFound("ghost");
    EXPECT_EQ(task.GetNumberOfObjects(), 1U);
    EXPECT_EQ(task.GetNumberOfObjectsInFlight(), 1U);
    EXPECT_FALSE(task.HasObject("ghost"));
    task.OnObjectFound("coin1");
    EXPECT_EQ(task.GetNumberOfObjects(), 0U);
    EXPECT_EQ(task.GetNumberOfObjectsInFlight(), 2U);
}

}  // namespace
