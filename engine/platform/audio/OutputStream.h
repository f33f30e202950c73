#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

#include "engine/platform/audio/SampleSource.h"

namespace Platform {

class Resampler;

/// One sound on an AudioDevice. It starts stopped, and falls silent when its last holder lets go.
class OutputStream {
public:
    explicit OutputStream(std::unique_ptr<SampleSource> source);
    ~OutputStream();

    /// Goes on from the position. A stream that has played to its end stands at its beginning again.
    void Play();
    /// Keeps the position.
    void Stop();
    bool IsPlaying() const;
    /// Rewinds, and neither starts nor stops.
    void Reset();

    void SetRepeat(bool repeat);
    /// From 0 to 1.
    void SetVolume(float volume);
    float GetVolume() const;

    /// Length and position count the sound's own frames, of which GetSampleRate make a second.
    int GetLength() const { return m_source->GetFormat().frames; }
    int GetPosition() const;
    int GetSampleRate() const { return m_source->GetFormat().sampleRate; }

private:
    friend class AudioDevice;

    void AddTo(std::span<float> mix);
    void Feed();
    void Rewind();

    const std::unique_ptr<SampleSource> m_source;
    const std::unique_ptr<Resampler> m_resampler;
    mutable std::mutex m_mutex;
    std::int64_t m_mixedFrames = 0;
    float m_volume = 1;
    bool m_playing = false;
    bool m_repeat = false;
    bool m_sourceEnded = false;
};

}  // namespace Platform
