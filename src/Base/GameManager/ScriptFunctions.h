#pragma once

#include <memory>
#include <string>

namespace Orvane {
class CAnimation;
}

/// Brings an angle into [0, 2 pi). One that is not finite becomes 0.
void fix_angle(float& angle);

/// In seconds; 0 with no current track.
float GetCurrentMusicTrackDuration();
void SetMusicFadeRate(const std::string& name, float rate);
void RestartMusic(const std::string& name);

/// A ".png" that cannot be loaded is tried as ".dds". Without either the animation has no texture.
std::shared_ptr<Orvane::CAnimation> CreateAnimation(const std::string& textureFile, float x, float y, float width,
                                                    float height, int frames, float framesPerSecond);
