#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/audio/AudioDevice.h"

namespace Testing {

/// The bytes of a 16-bit WAV file with these samples, which run from -1 to 1.
std::string MakeWav(const std::vector<float>& samples, int sampleRate = Platform::AudioDevice::kSampleRate,
                    int channels = 1);

/// A mono WAV file that holds one level throughout, so that a mix of such sounds is the sum of their levels.
std::string MakeSteadyWav(float seconds, float level = 0.5f, int sampleRate = Platform::AudioDevice::kSampleRate);

/// A device on which time passes only when the test says so. Hand it to AudioManager::SetDevice before loading.
class ManualAudioDevice : public Platform::AudioDevice {
public:
    /// Returns what the left speaker played.
    std::vector<float> Advance(float seconds);

    /// Plays one frame and returns its level.
    float Level() { return Advance(1.0f / kSampleRate).front(); }
};

}  // namespace Testing
