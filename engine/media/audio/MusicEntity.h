#pragma once

#include <string>

#include "engine/core/base/Handle.h"
#include "engine/media/audio/MusicTrack.h"
#include "engine/scene/Entity.h"

namespace Orvane {

/// Drives a music track of the AudioManager, which does not take it for the current piece. The music plays on
/// through a pause of the scene. Without its track the entity stays silent.
class CMusicEntity : public QuorFramework::CEntity {
public:
    explicit CMusicEntity(const std::string& trackName);
    ~CMusicEntity() override { StopMusic(false); }

    void PlayMusic(bool fade);
    void StopMusic(bool fade);
    void PauseMusic();
    bool IsPlaying() const { return m_track && m_track->GetStream()->IsPlaying(); }

    void SetVolume(float volume);

    bool IsFading() const { return m_track && m_track->IsFading(); }
    void SetFadingRate(float rate);
    float GetFadingRate() const { return m_track ? m_track->GetFadingRate() : 1; }

private:
    Handle<QuorFramework::CMusicTrack> m_track;
};

}  // namespace Orvane
