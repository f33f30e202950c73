/*
 * Opens streams and adds the playing ones together into one buffer. The list holds weak
 * references, so a stream lives only as long as its holders, and m_mutex guards the list between
 * OpenSound and Mix.
 */
#include "engine/platform/audio/AudioDevice.h"

#include <algorithm>

#include "engine/platform/Numbers.h"

namespace Platform {

std::shared_ptr<OutputStream> AudioDevice::OpenSound(const std::string& fileName, Decoding decoding) {
    std::unique_ptr<SampleSource> source = OpenSampleSource(fileName, decoding);
    if (!source) {
        return nullptr;
    }
    auto stream = std::make_shared<OutputStream>(std::move(source));
    // Locked only now, so that opening or decoding a file does not hold up Mix.
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_streams, [](const auto& each) { return each.expired(); });
    m_streams.push_back(stream);
    return stream;
}

void AudioDevice::Mix(std::span<float> samples) {
    std::ranges::fill(samples, 0.0f);
    const std::lock_guard lock(m_mutex);
    for (const auto& each : m_streams) {
        // The shared pointer keeps the stream alive through AddTo even if its last holder lets go
        // meanwhile.
        if (const auto stream = each.lock()) {
            stream->AddTo(samples);
        }
    }
    // Clamps the finished sum, not each stream: 0.75 and 0.5 add up to 1.25 and go out as 1.
    for (float& sample : samples) {
        sample = Clamp(sample, -1, 1);
    }
}

}  // namespace Platform
