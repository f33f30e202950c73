#pragma once

#include <string>

#include "engine/core/base/Handle.h"
#include "engine/media/audio/SoundTrack.h"
#include "engine/scene/Entity.h"

namespace Orvane {

/// Drives a sound track of the AudioManager from within the scene. Without its track it stays silent.
class CSoundEntity : public QuorFramework::CEntity {
public:
    explicit CSoundEntity(const std::string& trackName);
    ~CSoundEntity() override { StopSound(); }

    void Update(float dt) override;
    /// These suspend and resume the sound, and leave the entity itself unpaused.
    void Stop() override;
    void Go() override;

    void Play(bool looping);
    void StopSound();
    void PauseSound();
    bool IsPlaying() const { return m_track && m_track->GetStream()->IsPlaying(); }

    /// The master volume acts here and again in the track. Content is mixed for that.
    void SetVolume(float volume);
    void SetCyclic(bool looping) { m_looping = looping; }

    void SetFading(bool fading);
    bool IsFading() const { return m_track && m_track->IsFading(); }
    void SetFadingRate(float rate);
    float GetFadingRate() const { return m_track ? m_track->GetFadingRate() : 1; }

private:
    Handle<QuorFramework::CSoundTrack> m_track;
    float m_volume = 1;
    bool m_looping = false;
    bool m_suspended = false;
    bool m_stopped = true;
};

}  // namespace Orvane
