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
    if (StepFade(dt)) {
        // A fade-out ends a cyclic sound as Stop does one that does not fade.
        m_cyclic = false;
        return;
    }
    if (m_cyclic && IsIdle()) {
        // At its end it stands at its beginning, and goes on at the level that it has reached.
        Stream().Play();
    }
    ApplyVolume();
}

void CSoundTrack::ApplyVolume() {
    ApplyMasterVolume(Owner().GetSoundVolume());
}

}  // namespace QuorFramework
