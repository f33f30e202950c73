#pragma once

#include "engine/media/audio/MusicTrack.h"

namespace QuorFramework {

/// Plays like music, at the volume of the sound effects.
class CAmbientSoundTrack : public CMusicTrack {
public:
    using CMusicTrack::CMusicTrack;

    void ApplyVolume() override;
};

}  // namespace QuorFramework
