#include "engine/media/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/Sandbox.h"
#include "tests/support/Sounds.h"

namespace QuorFramework {
namespace {

constexpr int kSecond = Platform::AudioDevice::kSampleRate;

class Tracks : public testing::Test {
protected:
    Tracks() {
        m_sandbox.Write("second.wav", Testing::MakeSteadyWav(1));
        m_audio.SetDevice(m_device);
        m_audio.SetMusicVolume(1);
        m_audio.LoadSound("Click", "second.wav", 1);
        m_audio.LoadMusic("A", "second.wav", 1);
        m_audio.LoadMusic("B", "second.wav", 1);
    }

    void Pass(float seconds) {
        m_device->Advance(seconds);
        m_audio.Update(seconds);
    }

    Platform::OutputStream& Click() const { return *m_audio.GetSoundTrack("Click")->GetStream(); }
    Platform::OutputStream& Music(const std::string& name) const { return *m_audio.GetMusicTrack(name)->GetStream(); }

    Testing::Sandbox m_sandbox;
    std::shared_ptr<Testing::ManualAudioDevice> m_device = std::make_shared<Testing::ManualAudioDevice>();
    AudioManager m_audio;
};

TEST_F(Tracks, EachKindFollowsItsMasterVolumeInWholeHundredths) {
    m_audio.LoadAmbientSound("Wind", "second.wav", 0.5);
    m_audio.SetSoundVolume(0.5);
    m_audio.SetMusicVolume(7);
    m_audio.PlaySound("Click", false);
    m_audio.PlayMusic("A", false);
    m_audio.PlayAmbientSound("Wind", false);
    EXPECT_FLOAT_EQ(m_device->Level(), 0.5f * (0.49f + 0.99f + 0.24f));
    EXPECT_EQ(m_audio.GetCurrentMusicName() + m_audio.GetCurrentAmbientName(), "AWind");

    m_audio.SetSoundVolume(NAN);
    Pass(0);
    EXPECT_FLOAT_EQ(m_device->Level(), 0.5f * 0.99f);
}

TEST_F(Tracks, MusicCrossFadesAndTheOldPieceRewinds) {
    m_audio.PlayMusic("A", true);
    EXPECT_EQ(Music("A").GetVolume(), 0);
    Pass(5.25);
    EXPECT_FLOAT_EQ(Music("A").GetVolume(), 0.99f);

    m_audio.GetMusicTrack("B")->SetFadingRate(2);
    m_audio.PlayMusic("B", true);
    Pass(1);
    EXPECT_FLOAT_EQ(Music("A").GetVolume(), 0.79f);
    EXPECT_FLOAT_EQ(Music("B").GetVolume(), 0.40f);
    Pass(4);
    EXPECT_FALSE(Music("A").IsPlaying());
    EXPECT_EQ(Music("A").GetPosition(), 0);
    EXPECT_TRUE(Music("B").IsPlaying());
}

TEST_F(Tracks, PlayingAgainTurnsAFadeRoundOrStartsAfresh) {
    m_audio.PlayMusic("A", true);
    Pass(3);
    m_audio.StopMusic("A", true);
    Pass(1);
    m_audio.PlayMusic("A", true);
    Pass(0.5);
    EXPECT_FLOAT_EQ(Music("A").GetVolume(), 0.5f);
    EXPECT_EQ(Music("A").GetPosition(), kSecond / 2);

    m_audio.PlayMusic("A", false);
    EXPECT_FLOAT_EQ(Music("A").GetVolume(), 0.99f);
    EXPECT_EQ(Music("A").GetPosition(), 0);

    m_audio.PlayMusic("B", false);
    Pass(1.5);
    EXPECT_FALSE(Music("B").IsPlaying()) << "only a piece started with a fade loops";
}

TEST_F(Tracks, WhatChangesTheCurrentPiece) {
    m_audio.PlayMusic("B", true);
    m_audio.PlayMusic("b", true);
    m_audio.StopMusic("Unknown", true);
    m_audio.TerminateMusic("B");
    EXPECT_FALSE(Music("B").IsPlaying());
    EXPECT_EQ(m_audio.GetCurrentMusicName(), "B");

    m_audio.PlayMusic("B", true);
    m_audio.StopMusic("A", true);
    EXPECT_TRUE(Music("B").IsPlaying());
    EXPECT_EQ(m_audio.GetCurrentMusicName(), "");
}

TEST_F(Tracks, ACyclicSoundRestartsUntilItIsStopped) {
    m_audio.PlaySound("Click", true);
    Pass(1.5);
    EXPECT_TRUE(Click().IsPlaying());
    m_audio.StopSound("Click");
    Pass(0.5);
    EXPECT_FALSE(Click().IsPlaying());
}

TEST_F(Tracks, AFadeOutEndsSilentAndRewound) {
    CSoundTrack& sound = *m_audio.GetSoundTrack("Click");
    sound.SetFading(true);
    m_audio.PlaySound("Click", true);
    m_audio.PlayMusic("A", true);
    Pass(5.25);
    m_audio.StopSound("Click");
    m_audio.StopMusic("A", true);
    Pass(4.9);
    ASSERT_GT(Click().GetVolume(), 0);
    ASSERT_GT(Music("A").GetVolume(), 0);

    Pass(0.2);
    for (Platform::OutputStream* stream : {&Click(), &Music("A")}) {
        EXPECT_FALSE(stream->IsPlaying());
        EXPECT_EQ(stream->GetPosition(), 0);
        EXPECT_EQ(stream->GetVolume(), 0);
    }
}

TEST_F(Tracks, APausedTrackKeepsItsPlaceAndItsFade) {
    CSoundTrack& track = *m_audio.GetSoundTrack("Click");
    track.SetFading(true);
    track.Play(false);
    Pass(0.25);
    track.Pause();
    Pass(3);
    track.Play(false);
    Pass(0.25);
    EXPECT_EQ(Click().GetPosition(), kSecond / 2);
    EXPECT_FLOAT_EQ(Click().GetVolume(), 0.1f);
}

TEST_F(Tracks, TracksOfOneNamePlayAndGoTogether) {
    const Orvane::Handle<CSoundTrack> first = m_audio.GetSoundTrack("Click");
    const int live = CTrack::GetLiveCount();
    EXPECT_FALSE(m_audio.LoadSound("Click", "missing.wav", 1));
    EXPECT_TRUE(m_audio.LoadSound("Click", "second.wav", 1));
    EXPECT_EQ(m_audio.GetSoundTrack("Click"), first.Get());
    m_audio.PlaySound("Click", false);
    EXPECT_FLOAT_EQ(m_device->Level(), 0.99f);

    m_audio.PlayMusic("A", false);
    m_audio.RemoveSound(first->GetName());
    m_audio.RemoveMusic("A");
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(m_audio.GetCurrentMusicName(), "");
    EXPECT_EQ(m_device->Level(), 0);
    EXPECT_EQ(CTrack::GetLiveCount(), live - 2);
    m_audio.PlayMusic("B", true);
}

TEST_F(Tracks, WithoutADeviceLoadsSucceedAndMakeNothing) {
    AudioManager silent;
    EXPECT_TRUE(silent.LoadMusic("A", "missing.ogg", 1));
    silent.PlayMusic("A", true);
    EXPECT_EQ(silent.GetMusicTrack("A"), nullptr);
    EXPECT_EQ(silent.GetCurrentMusicName(), "");
}

}  // namespace
}  // namespace QuorFramework
