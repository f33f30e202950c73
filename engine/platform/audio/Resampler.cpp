/*
 * Wraps an SDL audio stream that takes 16-bit samples in the source's format and gives floats in
 * the device's. FeedFrom puts blocks in and Take draws converted samples out; after the last
 * block, Flush must come before the final Take.
 */
#include "engine/platform/audio/Resampler.h"

#include <algorithm>
#include <vector>

#include "engine/platform/audio/AudioDevice.h"

namespace Platform {
namespace {

/// SDL rounds each block to whole frames. At this length every common rate comes out even, so nothing clicks or drifts.
constexpr int kBlocksPerSecond = 25;

}  // namespace

Resampler::Resampler(const SampleSource::Format& format)
    : m_queue(SDL_NewAudioStream(AUDIO_S16SYS, format.channels, format.sampleRate, AUDIO_F32SYS, AudioDevice::kChannels,
                                 AudioDevice::kSampleRate),
              &SDL_FreeAudioStream) {}

bool Resampler::FeedFrom(SampleSource& source) {
    const SampleSource::Format& format = source.GetFormat();
    // A 25th of a second: at 44100 Hz in stereo, 1764 frames or 3528 samples.
    std::vector<std::int16_t> block(format.sampleRate / kBlocksPerSecond * format.channels);
    const size_t bytes = source.Read(block) * sizeof(std::int16_t);
    // Also false when SDL refuses the block, which callers then treat as the end of the source.
    return bytes > 0 && SDL_AudioStreamPut(m_queue.get(), block.data(), static_cast<int>(bytes)) == 0;
}

void Resampler::Flush() {
    SDL_AudioStreamFlush(m_queue.get());
}

std::span<float> Resampler::Take(std::span<float> buffer) {
    const int bytes = SDL_AudioStreamGet(m_queue.get(), buffer.data(), static_cast<int>(buffer.size_bytes()));
    // SDL returns bytes, or -1 on an error, which becomes an empty span. For 4096 bytes the span
    // has 1024 floats.
    return buffer.first(std::max(bytes, 0) / sizeof(float));
}

void Resampler::Clear() {
    SDL_AudioStreamClear(m_queue.get());
}

}  // namespace Platform
