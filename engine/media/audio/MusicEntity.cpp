#include "engine/media/audio/MusicEntity.h"

#include "engine/core/app/Engine.h"
#include "engine/media/audio/AudioManager.h"

namespace Orvane {

CMusicEntity::CMusicEntity(const std::string& trackName) {
    if (!trackName.empty()) {
        m_track = QuorFramework::GetEngine()->GetAudioManager().GetMusicTrack(trackName);
    }
}

void CMusicEntity::PlayMusic(bool fade) {
    if (m_track) {
        m_track->SetFading(fade);
        m_track->Play();
    }
}

void CMusicEntity::StopMusic(bool fade) {
    if (m_track) {
        m_track->SetFading(fade);
        m_track->Stop();
    }
}

void CMusicEntity::PauseMusic() {
    if (m_track) {
        m_track->Pause();
    }
}

void CMusicEntity::SetVolume(float volume) {
    if (m_track) {
        m_track->SetVolume(volume);
    }
}

void CMusicEntity::SetFadingRate(float rate) {
    if (m_track) {
        m_track->SetFadingRate(rate);
    }
}

}  // namespace Orvane
