#include "engine/media/audio/MusicTrack.h"

#include "engine/media/audio/AudioManager.h"

namespace QuorFramework {

CMusicTrack::CMusicTrack(std::string name, const AudioManager& owner, std::shared_ptr<Platform::OutputStream> stream)
    : CTrack(std::move(name), owner, std::move(stream)) {
    SetFading(true);
}

void CMusicTrack::Play() {
    if (IsFading() && IsIdle()) {
        Stream().SetRepeat(true);
    }
    StartPlaying();
}

void CMusicTrack::Update(float dt) {
    if (!IsPaused() && Stream().IsPlaying() && !StepFade(dt)) {
        ApplyVolume();
    }
}

void CMusicTrack::ApplyVolume() {
    ApplyMasterVolume(Owner().GetMusicVolume());
}

}  // namespace QuorFramework
