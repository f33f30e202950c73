#include "engine/media/audio/AmbientSoundTrack.h"

#include "engine/media/audio/AudioManager.h"

namespace QuorFramework {

void CAmbientSoundTrack::ApplyVolume() {
    ApplyMasterVolume(Owner().GetSoundVolume());
}

}  // namespace QuorFramework
