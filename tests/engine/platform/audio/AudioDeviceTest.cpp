/*
 * Plays small generated sounds through a device that moves on only when a test asks it to, so
 * every sample can be compared without waiting. A test writes a sound into the sandbox, opens it
 * whole or streamed, starts the stream and then pulls mixed frames from the device. Streams share
 * that device, and their positions advance as it is pulled. The last test uses the real SDL
 * device, which runs by itself and has to be waited for.
 */
#include "engine/platform/audio/AudioDevice.h"

#include <gmock/gmock.h>
#include <sndfile.h>

#include <cmath>

#include "engine/platform/HGE.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Sounds.h"
#include "tests/support/Waiting.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using Testing::MakeSteadyWav;
using Testing::MakeWav;

// The length of one device frame in seconds, so that advancing by 4 * kFrame yields four samples.
constexpr float kFrame = 1.0f / AudioDevice::kSampleRate;

// A 440 Hz sine that peaks at 0.5. A whole number of seconds holds whole cycles, so a tone of that
// length joins its own start without a jump.
float ToneAt(size_t frame, int sampleRate) {
    return static_cast<float>(0.5 * std::sin(double{kTwoPi} * 440 * frame / sampleRate));
}

std::vector<float> Tone(int seconds, int sampleRate) {
    std::vector<float> samples(seconds * sampleRate);
    for (size_t frame = 0; frame < samples.size(); ++frame) {
        samples[frame] = ToneAt(frame, sampleRate);
    }
    return samples;
}

class Audio : public testing::Test {
protected:
    // Every call writes a new file, named sound1, sound2 and so on. Tests rely on these names to
    // empty a file or to find it in the log.
    std::shared_ptr<OutputStream> Open(const std::string& bytes, Decoding decoding = Decoding::Whole) {
        const std::string name = "sound" + std::to_string(++m_files);
        m_sandbox.Write(name, bytes);
        return m_device.OpenSound(name, decoding);
    }

    std::string Encode(int format) const {
        SF_INFO info{};
        info.samplerate = AudioDevice::kSampleRate;
        info.channels = 1;
        info.format = format;
        // The name is relative, so the sandbox must be the working directory for the read below to
        // find the file. It is complete only after sf_close.
        SNDFILE* file = sf_open("encoded", SFM_WRITE, &info);
        const std::vector<float> samples = Tone(5, info.samplerate);
        sf_write_float(file, samples.data(), std::ssize(samples));
        sf_close(file);
        return m_sandbox.Read("encoded");
    }

    Testing::Sandbox m_sandbox;
    Testing::ManualAudioDevice m_device;
    int m_files = 0;
};

TEST_F(Audio, AStreamPausesRewindsEndsAndRepeats) {
    for (const Decoding decoding : {Decoding::Whole, Decoding::Streamed}) {
        const auto stream = Open(MakeWav({0.125, 0.25, 0.5}), decoding);
        EXPECT_EQ(stream->GetLength(), 3);
        EXPECT_EQ(m_device.Level(), 0);

        stream->Play();
        // Asking for the level consumes one frame of a playing stream, which is why the position
        // is 1 after the stop.
        EXPECT_EQ(m_device.Level(), 0.125);
        stream->Stop();
        EXPECT_EQ(m_device.Level(), 0);
        EXPECT_EQ(stream->GetPosition(), 1);
        stream->Play();
        EXPECT_EQ(m_device.Level(), 0.25);
        // Going back to the start does not stop the stream, so it plays on from 0.125 without
        // another call.
        stream->Reset();
        EXPECT_THAT(m_device.Advance(4 * kFrame), ElementsAre(0.125, 0.25, 0.5, 0));
        EXPECT_FALSE(stream->IsPlaying());

        stream->SetRepeat(true);
        stream->Play();
        EXPECT_THAT(m_device.Advance(5 * kFrame), ElementsAre(0.125, 0.25, 0.5, 0.125, 0.25));
        // Five frames of a three-frame sound end two frames into its second round.
        EXPECT_EQ(stream->GetPosition(), 2);
    }
}

TEST_F(Audio, StreamsAddUpAtTheirVolumesAndClip) {
    auto mono = Open(MakeSteadyWav(1, 0.5));
    const auto stereo = Open(MakeWav({0.25, 0.875, 0.25, -0.5}, AudioDevice::kSampleRate, 2));
    mono->SetVolume(0.5);
    mono->Play();
    stereo->Play();
    std::array<float, 2> frame{};
    m_device.Mix(frame);
    // The mono sound gives 0.5 * 0.5 = 0.25 on both sides. The left side adds up to 0.5, and the
    // right to 0.25 + 0.875 = 1.125, which is cut to 1.
    EXPECT_THAT(frame, ElementsAre(0.5, 1));
    // This was the test's only pointer to the stream, and letting go of it takes the sound out of
    // the mix.
    mono.reset();
    m_device.Mix(frame);
    EXPECT_THAT(frame, ElementsAre(0.25, -0.5));
}

TEST_F(Audio, ResamplingKeepsPitchAndTimeWithoutClicksEvenAcrossALoop) {
    for (const int rate : {22050, 32000, 48000}) {
        const auto stream = Open(MakeWav(Tone(1, rate), rate), Decoding::Streamed);
        stream->SetRepeat(true);
        stream->Play();
        const std::vector<float> heard = m_device.Advance(1.5);
        float worst = 0;
        // The first frames are skipped, as the resampler has no earlier samples to work from
        // there.
        for (size_t index = 100; index < heard.size(); ++index) {
            worst = std::max(worst, std::abs(heard[index] - ToneAt(index, AudioDevice::kSampleRate)));
        }
        EXPECT_LT(worst, 0.06) << rate;
        EXPECT_EQ(stream->GetSampleRate(), rate);
        // One and a half seconds of a one-second loop end in the middle of it.
        EXPECT_EQ(stream->GetPosition(), rate / 2);
    }
}

TEST_F(Audio, OnlyAStreamedSoundGoesOnReadingItsFile) {
    const auto whole = Open(MakeSteadyWav(2, 0.5));
    const auto streamed = Open(MakeSteadyWav(2, 0.25), Decoding::Streamed);
    // Both files are emptied after opening. The whole sound is already in memory, while the
    // streamed one runs dry within the second. It must then stop, although it repeats, and not
    // look for data for ever.
    m_sandbox.Write("sound1", "");
    m_sandbox.Write("sound2", "");
    streamed->SetRepeat(true);
    streamed->Play();
    whole->Play();
    EXPECT_EQ(m_device.Advance(1).back(), 0.5);
    EXPECT_FALSE(streamed->IsPlaying());
}

TEST_F(Audio, EveryFormatPlays) {
    for (const int format : {SF_FORMAT_OGG | SF_FORMAT_VORBIS, SF_FORMAT_FLAC | SF_FORMAT_PCM_16,
                             SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III}) {
        for (const Decoding decoding : {Decoding::Whole, Decoding::Streamed}) {
            const auto stream = Open(Encode(format), decoding);
            ASSERT_TRUE(stream) << format;
            stream->Play();
            // Lossy formats do not return the exact peak, hence the wide tolerance.
            EXPECT_NEAR(std::ranges::max(m_device.Advance(0.5)), 0.5, 0.1) << format;
        }
    }
}

TEST_F(Audio, ABrokenFileGivesALogLineAndNoStream) {
    const hgeRef hge;
    hge->System_SetState(HGE_LOGFILE, "app.log");
    const auto cut = [](const std::string& file) { return file.substr(0, file.size() * 3 / 4); };
    const std::string wav = MakeSteadyWav(1);
    // The inputs are empty, foreign, cut short, without samples, or have absurd rates or channel
    // counts. Offset 40 of a plain WAV header holds the size of the samples, which here claims
    // nearly 2 GiB.
    for (const std::string& bytes :
         {std::string(), std::string("not a sound"), wav.substr(0, 30), cut(wav),
          std::string(wav).replace(40, 4, "\xF0\xFF\xFF\x7F"), MakeWav({}), MakeWav({0, 0}, 1),
          MakeWav({0, 0}, 1'000'000'000), MakeWav(std::vector<float>(200), 44100, 200),
          cut(Encode(SF_FORMAT_OGG | SF_FORMAT_VORBIS)), cut(Encode(SF_FORMAT_FLAC | SF_FORMAT_PCM_16))}) {
        for (const Decoding decoding : {Decoding::Whole, Decoding::Streamed}) {
            EXPECT_FALSE(Open(bytes, decoding)) << m_files;
            EXPECT_THAT(m_sandbox.Read("app.log"), testing::HasSubstr("sound" + std::to_string(m_files)));
        }
    }
    EXPECT_FALSE(m_device.OpenSound("missing.wav", Decoding::Whole));
}

TEST_F(Audio, TheSoundCardPlaysByItself) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_FALSE(OpenAudioDevice());

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto card = OpenAudioDevice();
    ASSERT_TRUE(card);
    m_sandbox.Write("data/Sound/Click.wav", MakeSteadyWav(0.05f));
    const auto stream = card->OpenSound("data\\sound\\click.wav", Decoding::Streamed);
    stream->Play();
    // The device's own thread plays the sound, so the end can only be waited for.
    EXPECT_TRUE(Testing::WaitUntil([&] { return !stream->IsPlaying(); }));
    card.reset();
    // The stream has outlived its device, and playing it must not reach for what is gone.
    stream->Play();
}

}  // namespace
}  // namespace Platform
