#pragma once

#include "engine/media/audio/Track.h"

namespace QuorFramework {

/// A sound effect.
class CSoundTrack : public CTrack {
public:
    using CTrack::CTrack;

    /// A cyclic sound starts again whenever it has ended, and never fades.
    void Play(bool cyclic);
    void Stop();

    void Update(float dt) override;
    void ApplyVolume() override;

private:
    bool m_cyclic = false;
};

}  // namespace QuorFramework
