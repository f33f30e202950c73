#pragma once

#include "engine/media/audio/Track.h"

namespace QuorFramework {

/// A piece of music. It fades unless told otherwise.
class CMusicTrack : public CTrack {
public:
    CMusicTrack(std::string name, const AudioManager& owner, std::shared_ptr<Platform::OutputStream> stream);

    /// The piece loops once it has been started with a fade.
    void Play();
    void Stop() { StopPlaying(); }

    void Update(float dt) override;
    void ApplyVolume() override;
};

}  // namespace QuorFramework
