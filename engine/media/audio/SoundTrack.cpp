#include "engine/media/audio/SoundTrack.h"

#include "engine/media/audio/AudioManager.h"

namespace QuorFramework {

void CSoundTrack::Play(bool cyclic) {
    StartPlaying();
    m_cyclic = cyclic;
}

void CSoundTrack::Stop() {
    StopPlaying();
    if (!IsFading()) {
        m_cyclic = false;
    }
}

void CSoundTrack::Update(float dt) {
    if (IsPaused()) {
        return;
    }
    if (!m_cyclic) {
        StepFade(dt);
    } else if (IsIdle()) {
        StartPlaying();
    }
    ApplyVolume();
}

void CSoundTrack::ApplyVolume() {
    ApplyMasterVolume(Owner().GetSoundVolume());
}

}  // namespace QuorFramework
