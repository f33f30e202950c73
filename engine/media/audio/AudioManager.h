#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/base/Handle.h"
#include "engine/media/audio/AmbientSoundTrack.h"
#include "engine/media/audio/MusicTrack.h"
#include "engine/media/audio/SoundTrack.h"
#include "engine/platform/audio/AudioDevice.h"

namespace QuorFramework {

/// Owns the audio device and every track. Names need not be unique: Get and Terminate take the first track of a name,
/// the others all of them. Without a device a load succeeds and makes no track, so the game runs in silence.
class AudioManager {
public:
    AudioManager() = default;
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;
    ~AudioManager() { StopAll(); }

    /// Tracks stay on the device that they were loaded on.
    void SetDevice(std::shared_ptr<Platform::AudioDevice> device) { m_device = std::move(device); }
    /// May be null.
    Platform::AudioDevice* GetDevice() const { return m_device.get(); }

    void Update(float dt);
    /// Deletes the tracks as well.
    void StopAll();

    bool LoadSound(const std::string& name, const std::string& fileName, float volume);
    void RemoveSound(const std::string& name);
    CSoundTrack* GetSoundTrack(const std::string& name) const;
    void PlaySound(const std::string& name, bool cyclic);
    void StopSound(const std::string& name);

    bool LoadMusic(const std::string& name, const std::string& fileName, float volume);
    void RemoveMusic(const std::string& name);
    CMusicTrack* GetMusicTrack(const std::string& name) const;
    /// Stops the current piece, and makes this one current.
    void PlayMusic(const std::string& name, bool fade) { m_music.Play(name, fade); }
    /// Leaves no piece current, even when another one was.
    void StopMusic(const std::string& name, bool fade) { m_music.Stop(name, fade); }
    /// Stops at once; the current piece stays current.
    void TerminateMusic(const std::string& name) { m_music.Terminate(name); }
    std::string GetCurrentMusicName() const { return m_music.CurrentName(); }

    bool LoadAmbientSound(const std::string& name, const std::string& fileName, float volume);
    void RemoveAmbientSound(const std::string& name);
    CAmbientSoundTrack* GetAmbientTrack(const std::string& name) const;
    void PlayAmbientSound(const std::string& name, bool fade) { m_ambience.Play(name, fade); }
    void StopAmbientSound(const std::string& name, bool fade) { m_ambience.Stop(name, fade); }
    void TerminateAmbientSound(const std::string& name) { m_ambience.Terminate(name); }
    std::string GetCurrentAmbientName() const { return m_ambience.CurrentName(); }

    /// Of sound effects and ambient sounds.
    void SetSoundVolume(float volume);
    float GetSoundVolume() const { return m_soundVolume; }
    void SetMusicVolume(float volume);
    float GetMusicVolume() const { return m_musicVolume; }

    /// The change of a fade level in a second.
    void SetFadeSpeed(float speed);
    float GetFadeSpeed() const { return m_fadeSpeed; }

private:
    /// Tracks that take over from one another.
    struct Channel {
        void Play(const std::string& name, bool fade);
        void Stop(const std::string& name, bool fade);
        void Terminate(const std::string& name);
        std::string CurrentName() const;

        std::vector<std::unique_ptr<CMusicTrack>> tracks;
        Orvane::Handle<CMusicTrack> current;
    };

    template <class Track, class List>
    bool Load(List& tracks, const std::string& name, const std::string& fileName, float volume,
              Platform::Decoding decoding);

    std::shared_ptr<Platform::AudioDevice> m_device;
    std::vector<std::unique_ptr<CSoundTrack>> m_sounds;
    Channel m_music;
    Channel m_ambience;
    float m_soundVolume = 1;
    float m_musicVolume = 0.8f;
    float m_fadeSpeed = 0.2f;
};

}  // namespace QuorFramework
