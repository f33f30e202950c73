#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/audio/OutputStream.h"

namespace Platform {

/// Mixes streams. They advance only as Mix is called, which the device from OpenAudioDevice does on its own thread.
class AudioDevice {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    /// Null when OpenSampleSource refuses the file.
    std::shared_ptr<OutputStream> OpenSound(const std::string& fileName, Decoding decoding);

    /// Fills the buffer with the next frames, left sample first, from -1 to 1.
    void Mix(std::span<float> samples);

private:
    std::mutex m_mutex;
    std::vector<std::weak_ptr<OutputStream>> m_streams;
};

/// The default sound card; null when there is none.
std::shared_ptr<AudioDevice> OpenAudioDevice();

}  // namespace Platform
