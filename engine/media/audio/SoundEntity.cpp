#include "engine/media/audio/SoundEntity.h"

#include <utility>

#include "engine/core/app/Engine.h"
#include "engine/media/audio/AudioManager.h"
#include "engine/platform/Numbers.h"

namespace Orvane {
namespace {

constexpr float kMinVolume = 0.001f;
constexpr float kMaxVolume = 0.999f;

}  // namespace

CSoundEntity::CSoundEntity(const std::string& trackName) {
    if (!trackName.empty()) {
        m_track = QuorFramework::GetEngine()->GetAudioManager().GetSoundTrack(trackName);
    }
}

void CSoundEntity::Update(float /*dt*/) {
    if (m_track && m_looping && !m_suspended && !m_stopped && !IsPlaying()) {
        m_track->Play(false);
    }
}

void CSoundEntity::Stop() {
    if (IsPlaying()) {
        m_track->GetStream()->Stop();
        m_suspended = true;
    }
}

void CSoundEntity::Go() {
    if (std::exchange(m_suspended, false) && m_track && !m_stopped) {
        m_track->Play(false);
    }
}

void CSoundEntity::Play(bool looping) {
    m_looping = looping;
    if (m_track) {
        m_track->Play(false);
        m_stopped = false;
    }
}

void CSoundEntity::StopSound() {
    m_stopped = true;
    if (m_track) {
        m_track->Stop();
    }
}

void CSoundEntity::PauseSound() {
    m_stopped = true;
    if (m_track) {
        m_track->Pause();
    }
}

void CSoundEntity::SetVolume(float volume) {
    if (volume == m_volume) {
        return;
    }
    m_volume = Platform::Clamp(volume, kMinVolume, kMaxVolume);
    if (m_track) {
        m_track->SetVolume(m_volume * QuorFramework::GetEngine()->GetAudioManager().GetSoundVolume());
    }
}

void CSoundEntity::SetFading(bool fading) {
    if (m_track) {
        m_track->SetFading(fading);
    }
}

void CSoundEntity::SetFadingRate(float rate) {
    if (m_track) {
        m_track->SetFadingRate(rate);
    }
}

}  // namespace Orvane
