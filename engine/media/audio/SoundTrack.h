#pragma once

#include "engine/media/audio/Track.h"

namespace QuorFramework {

/// A sound effect.
class CSoundTrack : public CTrack {
public:
    using CTrack::CTrack;

    /// A cyclic sound starts again whenever it has ended, until it is stopped or has faded out.
    void Play(bool cyclic);
    void Stop();

    void Update(float dt) override;
    void ApplyVolume() override;

private:
    bool m_cyclic = false;
};

}  // namespace QuorFramework
