/*
 * Small free functions over the engine's audio manager and resource manager, and one that
 * normalizes angles. They keep no state of their own: the music functions look their track up by
 * name at each call, and CreateAnimation goes through FindTexture.
 */
#include "src/Base/GameManager/ScriptFunctions.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/app/Engine.h"
#include "engine/core/base/Text.h"
#include "engine/media/audio/AudioManager.h"
#include "engine/platform/Numbers.h"
#include "engine/scene/sprites/Animation.h"

using QuorFramework::AudioManager;
using QuorFramework::GetEngine;

namespace {

// Turns the exception of a failed load into an empty pointer, which lets CreateAnimation go on to
// a second name.
Orvane::TexturePointer FindTexture(const std::string& name) {
    try {
        return Orvane::CResourceManager::Instance().GetTexture(name);
    } catch (const std::runtime_error&) {
        return {};
    }
}

}  // namespace

void fix_angle(float& angle) {
    angle = std::fmod(angle, Platform::kTwoPi);
    // fmod keeps the sign of the angle, so -1 is still -1 here and becomes about 5.28.
    if (angle < 0) {
        angle += Platform::kTwoPi;
    }
    // A tiny negative angle plus two pi can round to two pi itself, which lies outside the range;
    // an infinite angle has become NaN in fmod.
    if (std::isnan(angle) || angle == Platform::kTwoPi) {
        angle = 0;
    }
}

float GetCurrentMusicTrackDuration() {
    const AudioManager& audio = GetEngine()->GetAudioManager();
    const std::string name = audio.GetCurrentMusicName();
    if (name.empty()) {
        return 0;
    }
    const auto stream = audio.GetMusicTrack(name)->GetStream();
    return static_cast<float>(stream->GetLength()) / static_cast<float>(stream->GetSampleRate());
}

void SetMusicFadeRate(const std::string& name, float rate) {
    if (auto* track = GetEngine()->GetAudioManager().GetMusicTrack(name)) {
        track->SetFadingRate(rate);
    }
}

void RestartMusic(const std::string& name) {
    AudioManager& audio = GetEngine()->GetAudioManager();
    if (const auto* track = audio.GetMusicTrack(name)) {
        const auto stream = track->GetStream();
        stream->Reset();
        stream->SetVolume(audio.GetMusicVolume());
        stream->Play();
    }
    // Reached for a name without a track too.
    audio.PlayMusic(name, true);
}

std::shared_ptr<Orvane::CAnimation> CreateAnimation(const std::string& textureFile, float x, float y, float width,
                                                    float height, int frames, float framesPerSecond) {
    constexpr std::string_view kPng = ".png";
    // Lower case lets "Hero.PNG" match the suffix, and its second try is "hero.dds".
    const std::string name = Orvane::ToLower(textureFile);
    Orvane::TexturePointer texture = FindTexture(name);
    if (!texture.Get() && name.ends_with(kPng)) {
        texture = FindTexture(name.substr(0, name.size() - kPng.size()) + ".dds");
    }
    return std::make_shared<Orvane::CAnimation>(texture, frames, framesPerSecond, x, y, width, height);
}
