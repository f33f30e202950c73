#include "engine/media/audio/AudioManager.h"

#include <algorithm>
#include <limits>

#include "engine/platform/Numbers.h"

namespace QuorFramework {
namespace {

constexpr float kMinFadeSpeed = 0.01f;

template <class Track>
Track* FindFirst(const std::vector<std::unique_ptr<Track>>& tracks, const std::string& name) {
    const auto found = std::ranges::find_if(tracks, [&name](const auto& track) { return track->GetName() == name; });
    return found == tracks.end() ? nullptr : found->get();
}

template <class Track>
std::vector<Track*> FindAll(const std::vector<std::unique_ptr<Track>>& tracks, const std::string& name) {
    std::vector<Track*> found;
    for (const auto& track : tracks) {
        if (track->GetName() == name) {
            found.push_back(track.get());
        }
    }
    return found;
}

/// The name is a copy, as the caller's may belong to one of the tracks.
template <class Track>
void RemoveAll(std::vector<std::unique_ptr<Track>>& tracks, const std::string& name) {
    std::erase_if(tracks, [name](const auto& track) { return track->GetName() == name; });
}

template <class Track>
void UpdateAll(const std::vector<std::unique_ptr<Track>>& tracks, float dt) {
    for (const auto& track : tracks) {
        track->Update(dt);
    }
}

template <class Track>
void StopAndDelete(std::vector<std::unique_ptr<Track>>& tracks) {
    for (const auto& track : tracks) {
        track->Stop();
    }
    tracks.clear();
}

void StopTrack(CMusicTrack& track, bool fade) {
    track.SetFading(fade);
    track.Stop();
}

}  // namespace

void AudioManager::Update(float dt) {
    UpdateAll(m_music.tracks, dt);
    UpdateAll(m_ambience.tracks, dt);
    UpdateAll(m_sounds, dt);
}

void AudioManager::StopAll() {
    StopAndDelete(m_sounds);
    StopAndDelete(m_music.tracks);
    StopAndDelete(m_ambience.tracks);
}

template <class Track, class List>
bool AudioManager::Load(List& tracks, const std::string& name, const std::string& fileName, float volume,
                        Platform::Decoding decoding) {
    if (!m_device) {
        return true;
    }
    auto stream = m_device->OpenSound(fileName, decoding);
    if (!stream) {
        return false;
    }
    tracks.push_back(std::make_unique<Track>(name, *this, std::move(stream)));
    tracks.back()->SetVolume(volume);
    return true;
}

bool AudioManager::LoadSound(const std::string& name, const std::string& fileName, float volume) {
    return Load<CSoundTrack>(m_sounds, name, fileName, volume, Platform::Decoding::Whole);
}

void AudioManager::RemoveSound(const std::string& name) {
    RemoveAll(m_sounds, name);
}

CSoundTrack* AudioManager::GetSoundTrack(const std::string& name) const {
    return FindFirst(m_sounds, name);
}

void AudioManager::PlaySound(const std::string& name, bool cyclic) {
    for (CSoundTrack* track : FindAll(m_sounds, name)) {
        track->Play(cyclic);
    }
}

void AudioManager::StopSound(const std::string& name) {
    for (CSoundTrack* track : FindAll(m_sounds, name)) {
        track->Stop();
    }
}

bool AudioManager::LoadMusic(const std::string& name, const std::string& fileName, float volume) {
    return Load<CMusicTrack>(m_music.tracks, name, fileName, volume, Platform::Decoding::Streamed);
}

void AudioManager::RemoveMusic(const std::string& name) {
    RemoveAll(m_music.tracks, name);
}

CMusicTrack* AudioManager::GetMusicTrack(const std::string& name) const {
    return FindFirst(m_music.tracks, name);
}

bool AudioManager::LoadAmbientSound(const std::string& name, const std::string& fileName, float volume) {
    return Load<CAmbientSoundTrack>(m_ambience.tracks, name, fileName, volume, Platform::Decoding::Streamed);
}

void AudioManager::RemoveAmbientSound(const std::string& name) {
    RemoveAll(m_ambience.tracks, name);
}

CAmbientSoundTrack* AudioManager::GetAmbientTrack(const std::string& name) const {
    return static_cast<CAmbientSoundTrack*>(FindFirst(m_ambience.tracks, name));
}

void AudioManager::SetSoundVolume(float volume) {
    m_soundVolume = Platform::Clamp(volume, 0, 1);
}

void AudioManager::SetMusicVolume(float volume) {
    m_musicVolume = Platform::Clamp(volume, 0, 1);
}

void AudioManager::SetFadeSpeed(float speed) {
    m_fadeSpeed = Platform::Clamp(speed, kMinFadeSpeed, std::numeric_limits<float>::max());
}

void AudioManager::Channel::Play(const std::string& name, bool fade) {
    for (CMusicTrack* track : FindAll(tracks, name)) {
        if (current) {
            StopTrack(*current, fade);
        }
        track->SetFading(fade);
        track->Play();
        current = track;
    }
}

void AudioManager::Channel::Stop(const std::string& name, bool fade) {
    for (CMusicTrack* track : FindAll(tracks, name)) {
        StopTrack(*track, fade);
        current = nullptr;
    }
}

void AudioManager::Channel::Terminate(const std::string& name) {
    if (CMusicTrack* track = FindFirst(tracks, name)) {
        StopTrack(*track, false);
    }
}

std::string AudioManager::Channel::CurrentName() const {
    return current ? current->GetName() : "";
}

}  // namespace QuorFramework
