/*
 * Drives a sound and a music entity from Lua and checks the outcome on the streams of the tracks
 * behind them. Both tracks are loaded from one short file before each test, and the scripts reach
 * their entities through the globals sound and music. Advancing the device moves playback on by
 * itself, while Step and Run let the entities react, so a test can look between the end of a
 * stream and the answer to it.
 */
#include "tests/engine/media/MediaFixture.h"

namespace {

class SoundEntityTest : public Testing::MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        Write("tone.wav", Testing::MakeSteadyWav(0.1f));
        ASSERT_TRUE(Audio().LoadSound("Drip", "tone.wav", 1));
        ASSERT_TRUE(Audio().LoadMusic("Theme", "tone.wav", 1));
        Lua("sound, music = CreateSoundEntity('Drip'), CreateMusicEntity('Theme')");
        Step();
    }

    Platform::OutputStream& Sound() { return *Audio().GetSoundTrack("Drip")->GetStream(); }
    Platform::OutputStream& Music() { return *Audio().GetMusicTrack("Theme")->GetStream(); }

    // The file lasts 0.1 s, so an advance of 0.2 s must leave the stream stopped whether or not
    // the sound loops. A loop shows only after the Step, which starts the track again.
    bool PlaysAgainAfterItsEnd() {
        m_device->Advance(0.2f);
        EXPECT_FALSE(Sound().IsPlaying());
        Step();
        return Sound().IsPlaying();
    }
};

TEST_F(SoundEntityTest, LoopsUntilItIsStopped) {
    Lua("sound:Play(false) assert(sound:IsPlaying())");
    EXPECT_FALSE(PlaysAgainAfterItsEnd());
    Lua("sound:PlaySound(true)");
    EXPECT_TRUE(PlaysAgainAfterItsEnd());
    Lua("sound:StopSound()");
    EXPECT_FALSE(PlaysAgainAfterItsEnd());
    Lua("sound:Play(true) sound:SetCyclic(false)");
    EXPECT_FALSE(PlaysAgainAfterItsEnd());
}

TEST_F(SoundEntityTest, TheScenePauseSuspendsOnlyASoundThatPlays) {
    Lua("sound:Stop() sound:Go() assert(not sound:IsPlaying()) sound:Play(true)");
    m_device->Advance(0.05f);
    // Taken halfway through the tone, so that a restart from the beginning would give a different
    // position.
    const int position = Sound().GetPosition();

    Lua("sound:Stop()");
    Step();
    EXPECT_EQ(Eval("sound:IsPlaying(), sound:IsPaused()"), "false false");
    Lua("sound:Go() assert(sound:IsPlaying())");
    EXPECT_EQ(Sound().GetPosition(), position);
}

TEST_F(SoundEntityTest, ASoundStoppedDuringThePauseStaysSilentAndCanLoopLater) {
    // PauseSound comes while Stop already holds the sound, so Go must find nothing to resume.
    Lua("sound:Play(true) sound:Stop() sound:PauseSound() sound:Go() assert(not sound:IsPlaying())");
    Lua("sound:Play(true)");
    EXPECT_TRUE(PlaysAgainAfterItsEnd());
}

TEST_F(SoundEntityTest, TheMasterVolumeActsTwiceOnSoundsAndOnceOnMusic) {
    Audio().SetSoundVolume(0.5f);
    Audio().SetMusicVolume(0.5f);
    Lua("sound:SetVolume(1) sound:Play(false) music:SetVolume(1.5) music:Play(false)");
    EXPECT_FLOAT_EQ(Sound().GetVolume(), 0.49f);
    EXPECT_FLOAT_EQ(Music().GetVolume(), 0.49f);

    Lua("sound:SetVolume(0.5) music:SetVolume(0.5)");
    Step();
    // At equal entity volumes the sound ends at half the level of the music, 0.12 against 0.24,
    // which is the second factor of 0.5.
    EXPECT_FLOAT_EQ(Sound().GetVolume(), 0.12f);
    EXPECT_FLOAT_EQ(Music().GetVolume(), 0.24f);
}

TEST_F(SoundEntityTest, MusicFadesAndPausesWithoutBecomingCurrent) {
    Lua("music:SetFadingRate(50) music:PlayMusic(true)");
    Run(0.2f);
    EXPECT_EQ(Eval("music:IsPlaying(), music:IsFading(), music:GetFadingRate()"), "true true 50");
    EXPECT_EQ(Audio().GetCurrentMusicName(), "");

    Lua("music:PauseMusic() assert(not music:IsPlaying()) music:Play(true)");
    // With a fading rate set, Stop does not cut the music: it counts as paused and playing
    // together until the fade is over.
    Lua("music:Stop() assert(music:IsPaused() and music:IsPlaying())");
    Lua("music:Stop(true) assert(music:IsPlaying())");
    Run(0.2f);
    EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(SoundEntityTest, DeletionCutsMusicOffAndLetsAFadingSoundFade) {
    Lua("sound:SetFadingRate(50) sound:Play(false) sound:SetFading(true) music:Play(true)");
    Lua("sound:Destroy() music:Destroy()");
    Step();
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_TRUE(Sound().IsPlaying());
    Run(0.2f);
    EXPECT_FALSE(Sound().IsPlaying());
}

TEST_F(SoundEntityTest, AMissingOrRemovedTrackGivesDefaults) {
    Lua("sound:Play(true) sound:Stop()");
    Audio().StopAll();
    // Two of these entities lost their tracks to StopAll and two never had one. The volume 0/0 is
    // NaN, and the rate must read as 1 although 3 was just set.
    Lua(R"(
        for _, entity in ipairs{sound, music, CreateSoundEntity("Unknown"), CreateMusicEntity("")} do
            entity:Go() entity:Play(true) entity:SetVolume(0/0) entity:SetFadingRate(3) entity:Stop() entity:Go()
            note(entity:IsPlaying(), entity:IsFading(), entity:GetFadingRate())
        end
        sound:SetFading(true) sound:PauseSound() music:PauseMusic() music:StopMusic(true)
    )");
    Step();
    EXPECT_EQ(TakeNotes(), std::vector<std::string>(4, "false false 1"));
}

}  // namespace
