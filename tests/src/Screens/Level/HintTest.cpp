/*
 * Shows hints by pressing the panel's button and follows the four particle systems that circle the
 * target. The name of the target comes from the note that the GetHintZ hook leaves, and the hint
 * itself is searched among the children of the play field. Time is then advanced to see the
 * particles turn, and burst after four seconds or on a click. A burst is recognised by the
 * emission rate of the particle system.
 */
#include "src/Screens/Level/Hint.h"

#include "src/Screens/Level/Panel.h"
#include "src/Screens/Level/PlayField/PlayField.h"
#include "tests/support/TestLevel.h"

using testing::ElementsAre;
using testing::FloatNear;

namespace {

constexpr float kBurstEmission = 400;

class HintTest : public Testing::TestLevel {
protected:
    void SetUp() override {
        TestLevel::SetUp();
        Lua("hooks.GetHintZ = function(target) return 7 end");
        LoadLevel();
    }

    /// The object that the hint went to.
    std::string ShowHint() {
        Level().GetPanel()->OnButtonPress("Hint");
        const std::vector<std::string> notes = TakeNotes();
        // The last note reads \"GetHintZ\" and then the name; cutting off that prefix leaves the
        // name. Without notes the result is empty.
        return notes.empty() ? "" : notes.back().substr(std::string("GetHintZ ").size());
    }

    Hint& TheHint() const {
        for (QuorFramework::CEntity* child : Level().GetPlayField()->GetChildren()) {
            if (auto* hint = dynamic_cast<Hint*>(child)) {
                return *hint;
            }
        }
        // Throwing ends the test with a clear message, where a reference could not stand for a
        // missing hint.
        throw std::logic_error("no hint");
    }

    std::vector<CParticleSystemEntity*> Particles() const {
        std::vector<CParticleSystemEntity*> particles;
        for (QuorFramework::CEntity* child : TheHint().GetChildren()) {
            // Systems that are no longer alive may still be children, so they are left out of the
            // count.
            if (auto* each = dynamic_cast<CParticleSystemEntity*>(child); each && each->IsAlive()) {
                particles.push_back(each);
            }
        }
        return particles;
    }

    void ExpectParticlesAt(const std::vector<hgeVector>& positions) const {
        const std::vector<CParticleSystemEntity*> particles = Particles();
        // The assertion returns from this helper on a wrong count, before the loop could index
        // past the end. The positions are compared in the order of the children.
        ASSERT_EQ(particles.size(), positions.size());
        for (size_t i = 0; i < positions.size(); ++i) {
            EXPECT_THAT(particles[i]->GetX(), FloatNear(positions[i].x, 0.5F)) << i;
            EXPECT_THAT(particles[i]->GetY(), FloatNear(positions[i].y, 0.5F)) << i;
        }
    }

    int Bursting() const {
        return static_cast<int>(std::ranges::count_if(Particles(), [](CParticleSystemEntity* each) {
            return each->GetParticleSystem()->info.fEmission == kBurstEmission;
        }));
    }
};

TEST_F(HintTest, CirclesItsTargetAndBurstsAfterFourSeconds) {
    const std::string target = ShowHint();
    EXPECT_EQ(TheHint().GetZ(), 7);
    // Both sides pass through Lua, so the numbers are formatted in the same way before they are
    // compared as text.
    EXPECT_EQ(Eval(target + ":GetScrX(), " + target + ":GetScrY()"),
              Eval(std::to_string(TheHint().GetScrX()) + ", " + std::to_string(TheHint().GetScrY())));
    ExpectParticlesAt({{60, 0}, {0, 60}, {-60, 0}, {0, -60}});

    Run(0.5F);
    // In half a second each system has moved to the place of the next, a quarter turn: the first
    // goes from (60, 0) to (0, 60).
    ExpectParticlesAt({{0, 60}, {-60, 0}, {0, -60}, {60, 0}});
    EXPECT_EQ(Bursting(), 0);
    // That makes 3.9 seconds, just short of the burst; the next 0.2 pass the fourth second.
    Run(3.4F);
    EXPECT_EQ(Bursting(), 0);
    Run(0.2F);
    EXPECT_EQ(Bursting(), 4);
}

TEST_F(HintTest, ANewHintReplacesTheOld) {
    ShowHint();
    const std::vector<CParticleSystemEntity*> first = Particles();
    Run(3);
    ShowHint();
    EXPECT_EQ(Particles().size(), 4U);
    const std::vector<CParticleSystemEntity*> second = Particles();
    for (CParticleSystemEntity* each : first) {
        EXPECT_THAT(second, testing::Not(testing::Contains(each)));
    }
    // Six seconds after the first hint the second is only three seconds old, so nothing may burst:
    // the new hint counts from its own start.
    Run(3);
    EXPECT_EQ(Bursting(), 0);
}

TEST_F(HintTest, AClickOnTheTargetBurstsItAtOnce) {
    const std::string target = ShowHint();
    Click(static_cast<float>(Number(target + ":GetScrX()")) + 10,
          static_cast<float>(Number(target + ":GetScrY()")) + 10);
    EXPECT_EQ(Bursting(), 4);
}

TEST_F(HintTest, StandsAtZeroWithoutAHeightFromTheScript) {
    // The hook returns a string instead of a number, for which the hint falls back to height 0.
    Lua("hooks.GetHintZ = function() return 'high' end");
    ShowHint();
    EXPECT_EQ(TheHint().GetZ(), 0);
}

}  // namespace
