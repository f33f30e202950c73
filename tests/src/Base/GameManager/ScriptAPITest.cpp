/*
 * Checks the functions and types that game scripts call: vectors and texts, timers, music and
 * sounds, animations and particle systems. Most tests run Lua in a started game and read results
 * back through Eval, note() or the log, while fix_angle is also called directly from C++. The
 * audio tests swap in a manual device, so sound moves on when the test advances it, separately
 * from the game time that Run passes.
 */
#include <limits>

#include "engine/core/script/LuaVM.h"
#include "engine/media/audio/AudioManager.h"
#include "engine/platform/Numbers.h"
#include "engine/platform/resources/hgeParticleSystem.h"
#include "engine/scene/sprites/Animation.h"
#include "src/Base/GameManager/ScriptFunctions.h"
#include "tests/support/Images.h"
#include "tests/support/Sounds.h"
#include "tests/support/TestGame.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class ScriptAPITest : public Testing::TestGame {
protected:
    using TestPlatform::Run;

    void SetUp() override { StartGame(); }
};

TEST(FixAngleTest, EndsWithinOneTurnForAnyNumber) {
    using Limits = std::numeric_limits<float>;
    // The range is half-open: a full turn becomes 0, and -1 becomes 2 pi - 1. Adding a turn to
    // -1e-9 rounds to exactly 2 pi in float, so that must end as 0 as well. Infinity and NaN have
    // no angle and give 0.
    const std::pair<float, float> cases[] = {{-1, 5.2831855f}, {7, 0.7168145f},         {Platform::kTwoPi, 0},
                                             {-1e-9f, 0},      {Limits::infinity(), 0}, {Limits::quiet_NaN(), 0}};
    for (auto [angle, expected] : cases) {
        fix_angle(angle);
        EXPECT_FLOAT_EQ(angle, expected);
    }
    // At this size neighbouring floats lie far more than a turn apart, so the test asks for the
    // range and not for a particular angle.
    float huge = -Limits::max();
    fix_angle(huge);
    EXPECT_TRUE(huge >= 0 && huge < Platform::kTwoPi);
}

TEST_F(ScriptAPITest, ValuesAndTexts) {
    // Each character of the separator text splits by itself and empty pieces are dropped: "a, b,c"
    // gives a, b, c. After the erase and the push the list is b, c, d.
    Lua(R"(turned = Vector(2, 0) turned:Rotate(math.pi)
           words = ExplodeString(", ", "a, b,c") words:erase(0) words:push_back("d"))");
    const std::pair<std::string, std::string> cases[] = {
        {"(-Vector(1, 2) + Vector(9, 9) - Vector(2, -1)) * 2 / 4 == Vector(3, 4)", "true"},
        {"Vector(3, 4):Length(), Vector().y, turned.x, Vector(1, 0):Angle(), Vector(1, 1):Angle(Vector(2, 2))",
         "5 0 -2 0 0"},
        {"Rect(1, 2, 3, 4).x2, Rect().y2", "3 0"},
        {"words:size(), words:get(0), words:get(2)", "3 b d"},
        {"ExtractFilePath('a/b.c'), ExtractFileName('a/b.c'), ExtractFileExtention('a/b.c')", "a b c"},
        {"IsBuildForCustomerMode(), IsSurveyBuild(), IsDebugMode(), GM:IsDebugTasksMode()", "true false false false"},
        {"GetAnimation('Unknown'), select('#', fix_angle(1))", "nil 0"},
    };
    for (const auto& [expression, expected] : cases) {
        EXPECT_EQ(Eval(expression), expected) << expression;
    }
    // The percent sign and the tag must reach the log unchanged, so the text may not be used as a
    // format string.
    Lua("Log('%s <b>') LogInt(-3) LogFloat(0.1)");
    EXPECT_THAT(LogRows("Info"), testing::IsSupersetOf({"Lua: %s <b>", "Lua: -3", "Lua: 0.1"}));
}

TEST_F(ScriptAPITest, DelayedCallsFollowTheirTimers) {
    // The raw string needs its own delimiter because the script contains a parenthesis followed by
    // a quote. Without a current screen TimerDoString falls back on the global timer, so 'no
    // screen' waits for GTimerContinue along with 'global'. Timer('later') lands on the current
    // screen's timer and runs despite the global pause.
    Lua(R"lua(
        function later() note("function") end
        TimerDoString("note('no screen')", 0.1)
        screen = CreateScreen()
        GM:SetCurrentScreen(screen)
        Timer("later", 0.1)
        GTimerDoString("note('global')", 0.1)
        other = CreateScreen():GetTimer()
        TimerDoString("note('cleared')", 0.1, other)
        other:Clear()
        GTimerPause())lua");
    Run(0.3f);
    EXPECT_THAT(TakeNotes(), ElementsAre("function"));

    // Stopping the screen holds back its new call, while the two overdue global ones now run.
    Lua("assert(GTimerPaused()) GTimerContinue() Timer('later', 0.1) screen:Stop()");
    Run(0.3f);
    EXPECT_THAT(TakeNotes(), ElementsAre("no screen", "global"));

    // The global call is cleared before a step can run it, and the screen's timer dies with the
    // screen, taking the waiting 'later' with it.
    Lua("GTimerDoString('note(1)', 0) GTimerClear() timer = screen:GetTimer() screen:Destroy()");
    Run(0.3f);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    EXPECT_THAT(ErrorOf("Timer('later', 0, timer)"), HasSubstr("deleted"));
}

TEST_F(ScriptAPITest, MusicIsMeasuredAtItsOwnRateAndRestartsFromTheTop) {
    const auto device = std::make_shared<Testing::ManualAudioDevice>();
    QuorFramework::AudioManager& audio = App().GetAudioManager();
    audio.SetDevice(device);
    // The rate of 22050 matters: a duration worked out with another rate would not come to 2.
    Write("theme.wav", Testing::MakeSteadyWav(2, 0.5f, 22050));
    Lua("note(GetCurrentMusicTrackDuration()) LoadMusic('theme', 'theme.wav') PlayMusic('theme', false)");
    Lua("note(GetCurrentMusicTrackName(), GetCurrentMusicTrackDuration())");
    EXPECT_THAT(TakeNotes(), ElementsAre("0", "theme 2"));

    const auto stream = audio.GetMusicTrack("theme")->GetStream();
    device->Advance(1);
    Lua("RestartMusic('theme')");
    EXPECT_EQ(stream->GetPosition(), 0);
    // With true the track is still playing right after the call; with false it stops at once.
    Lua("StopMusic('theme', true)");
    EXPECT_TRUE(stream->IsPlaying());
    Lua("StopMusic('theme', false) RestartMusic('unknown') SetMusicFadeRate('unknown', 1)");
    EXPECT_FALSE(stream->IsPlaying());

    Lua("LoadSound('click', 'theme.wav') LoadSound('click', 'theme.wav')");
    // Loading 'click' twice leaves one track, which makes two together with 'theme'.
    EXPECT_EQ(QuorFramework::CTrack::GetLiveCount(), 2);
}

TEST_F(ScriptAPITest, ASoundFadesWhetherCyclicOrNotAndIsHeardInFullWithoutAFade) {
    const auto device = std::make_shared<Testing::ManualAudioDevice>();
    QuorFramework::AudioManager& audio = App().GetAudioManager();
    audio.SetDevice(device);
    audio.SetSoundVolume(1);
    Write("drip.wav", Testing::MakeSteadyWav(1));
    Lua("LoadSound('drip', 'drip.wav') drip = CreateSoundEntity('drip') drip:SetFading(true) PlaySoundCyclic('drip')");
    const auto stream = audio.GetSoundTrack("drip")->GetStream();
    // Moves the device and the game forward in turn by small steps, so that fades and playback
    // stay in line. The loop may overshoot by about one step, which shifts a volume by some 0.004,
    // well within the tolerance of 0.02.
    const auto pass = [&](float seconds) {
        constexpr float kStep = 0.02f;
        for (float passed = 0; passed < seconds; passed += kStep) {
            device->Advance(kStep);
            Run(kStep, kStep);
        }
    };
    pass(2.5f);
    EXPECT_TRUE(stream->IsPlaying());
    // The volume climbs by 0.2 a second, so 2.5 seconds give 0.5.
    EXPECT_NEAR(stream->GetVolume(), 0.5f, 0.02f);

    Lua("StopSound('drip')");
    pass(1);
    // The fade out starts from 0.5 at the same rate: 0.3 after one second, silence after 2.5. The
    // later checks see that the cyclic sound has ended and does not start again.
    EXPECT_NEAR(stream->GetVolume(), 0.3f, 0.02f);
    pass(2);
    EXPECT_FALSE(stream->IsPlaying());
    pass(1.5f);
    EXPECT_FALSE(stream->IsPlaying());

    Lua("drip:SetFading(false) PlaySound('drip')");
    EXPECT_FLOAT_EQ(stream->GetVolume(), 0.99f);
}

TEST_F(ScriptAPITest, CreateAnimationFallsBackOnDdsAndThenOnNothing) {
    // The .dds file holds PNG data and is asked for as Strip.PNG, so the lookup must change the
    // extension and ignore case, and the decoder must go by content.
    Write("strip.dds", Testing::MakePng(4, 4, Platform::kWhite));
    EXPECT_TRUE(CreateAnimation("Strip.PNG", 0, 0, 2, 4, 2, 10)->GetTexture());
    EXPECT_FALSE(CreateAnimation("absent.png", 0, 0, 2, 4, 2, 10)->GetTexture());
    // Without a texture the animation still exists and keeps the frame size and count it was
    // given.
    Lua("animation = CreateAnimation('absent.png', 0, 0, 2, 4, 3, 10)");
    EXPECT_EQ(Eval("animation:GetWidth(), animation:GetHeight(), animation:GetFrames()"), "2 4 3");
}

TEST_F(ScriptAPITest, AParticleSystemsDescriptionIsLive) {
    Write("sparks.psi", "emission = 1\n");
    const auto system = std::make_shared<hgeParticleSystem>("sparks.psi", nullptr);
    Orvane::LuaVM::Instance().SetGlobal("system", system);
    // Writing through system.info must reach the shared C++ object; a copy handed to Lua would
    // lose the change.
    Lua("system.info.fDirection = 2 system:Fire()");
    EXPECT_EQ(system->info.fDirection, 2);
    EXPECT_TRUE(system->IsEmitting());
}

}  // namespace
