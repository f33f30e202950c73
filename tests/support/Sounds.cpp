/*
 * Builds WAV files in memory and steps an audio device by hand. MakeWav nests its chunks from the
 * inside out, since each needs the size of its contents, and MakeSteadyWav and Advance share
 * FrameCount to turn seconds into frames.
 */
#include "tests/support/Sounds.h"

#include <algorithm>
#include <cmath>

namespace Testing {
namespace {

// The lowest byte goes first: 44100, or 0xAC44, in 4 bytes becomes 44 AC 00 00.
std::string LittleEndian(long value, int bytes) {
    std::string text;
    for (int byte = 0; byte < bytes; ++byte) {
        text += static_cast<char>(value >> (8 * byte));
    }
    return text;
}

std::string Chunk(const std::string& name, const std::string& contents) {
    return name + LittleEndian(std::ssize(contents), 4) + contents;
}

// Rounds to the nearest, as a product just below 1 would otherwise lose the single frame that
// Level asks for.
size_t FrameCount(float seconds, int sampleRate) {
    return std::lround(double{seconds} * sampleRate);
}

}  // namespace

std::string MakeWav(const std::vector<float>& samples, int sampleRate, int channels) {
    constexpr int kPcm = 1;
    constexpr long kSampleBytes = 2;
    const long frameBytes = channels * kSampleBytes;
    const std::string format = LittleEndian(kPcm, 2) + LittleEndian(channels, 2) + LittleEndian(sampleRate, 4) +
                               LittleEndian(sampleRate * frameBytes, 4) + LittleEndian(frameBytes, 2) +
                               LittleEndian(8 * kSampleBytes, 2);
    std::string data;
    for (const float sample : samples) {
        // A level of 1 gives 32768, one more than 16 bits hold, and is capped; -1 gives -32768,
        // which fits.
        data += LittleEndian(std::min(std::lround(sample * 32768), 32767L), kSampleBytes);
    }
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

std::string MakeSteadyWav(float seconds, float level, int sampleRate) {
    return MakeWav(std::vector<float>(FrameCount(seconds, sampleRate), level), sampleRate);
}

std::vector<float> ManualAudioDevice::Advance(float seconds) {
    std::vector<float> samples(FrameCount(seconds, kSampleRate) * kChannels);
    Mix(samples);
    std::vector<float> left;
    for (size_t index = 0; index < samples.size(); index += kChannels) {
        left.push_back(samples[index]);
    }
    return left;
}

}  // namespace Testing
