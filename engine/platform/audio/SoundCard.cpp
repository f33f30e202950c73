/*
 * Connects the mixer to the default sound device. Once the device is open and unpaused, SDL keeps
 * calling Fill, which has Mix write straight into SDL's buffer.
 */
#include <SDL.h>

#include "engine/platform/audio/AudioDevice.h"

namespace Platform {
namespace {

// About 23 milliseconds at 44100 Hz.
constexpr Uint16 kBufferFrames = 1024;

/// Pulls from the mixer on SDL's audio thread.
class SoundCard : public AudioDevice {
public:
    SoundCard() : m_initialised(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec format{};
        format.freq = kSampleRate;
        format.format = AUDIO_F32SYS;
        format.channels = kChannels;
        format.samples = kBufferFrames;
        format.callback = &Fill;
        format.userdata = this;
        // The final 0 allows no change of format, so SDL converts if the hardware differs and Mix
        // can rely on its rate and channels.
        m_id = m_initialised ? SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0) : 0;
        if (IsOpen()) {
            // SDL opens a device paused. Starting it comes last, when the members that the
            // callback uses are ready.
            SDL_PauseAudioDevice(m_id, SDL_FALSE);
        }
    }

    ~SoundCard() {
        if (IsOpen()) {
            // Ends the callbacks before the base class destroys the mutex and the list that Mix
            // uses.
            SDL_CloseAudioDevice(m_id);
        }
        if (m_initialised) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    bool IsOpen() const { return m_id != 0; }

private:
    static void Fill(void* card, Uint8* buffer, int bytes) {
        // A buffer of 1024 stereo frames has 8192 bytes, so Mix gets 2048 floats.
        static_cast<SoundCard*>(card)->Mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
    }

    bool m_initialised;
    SDL_AudioDeviceID m_id = 0;
};

}  // namespace

std::shared_ptr<AudioDevice> OpenAudioDevice() {
    const auto card = std::make_shared<SoundCard>();
    // When the device did not open, the card is destroyed on return, which also shuts down the
    // audio subsystem if it had started.
    return card->IsOpen() ? card : nullptr;
}

}  // namespace Platform
