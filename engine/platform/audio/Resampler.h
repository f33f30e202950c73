#pragma once

#include <SDL_audio.h>

#include <memory>
#include <span>

#include "engine/platform/audio/SampleSource.h"

namespace Platform {

/// A queue that turns a source's samples into the device's rate and channels.
class Resampler {
public:
    explicit Resampler(const SampleSource::Format& format);

    /// False when the source has ended.
    bool FeedFrom(SampleSource& source);
    /// Gives up the last frames, which are held back while more may follow.
    void Flush();
    /// Returns the part of the buffer that was filled.
    std::span<float> Take(std::span<float> buffer);
    void Clear();

private:
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> m_queue;
};

}  // namespace Platform
