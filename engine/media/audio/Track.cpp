/*
 * Combines volume, fade level and master volume into what the stream hears. With fading off,
 * starts and stops act at once; with it on, they mainly set a direction, and StepFade then moves
 * the level with each time step. A fade-out keeps the stream running until StepFade reaches the
 * lowest level and rewinds it.
 */
#include "engine/media/audio/Track.h"

#include <cmath>
#include <limits>

#include "engine/media/audio/AudioManager.h"
#include "engine/platform/Numbers.h"

namespace QuorFramework {
namespace {

constexpr float kMinFadeRate = 0.01f;
constexpr float kVolumeSteps = 100;

}  // namespace

CTrack::CTrack(std::string name, const AudioManager& owner, std::shared_ptr<Platform::OutputStream> stream)
    : m_name(std::move(name)), m_owner(owner), m_stream(std::move(stream)) {
    ++s_liveCount;
}

CTrack::~CTrack() {
    --s_liveCount;
}

void CTrack::Pause() {
    if (!m_paused) {
        m_paused = true;
        m_stream->Stop();
    }
}

void CTrack::SetVolume(float volume) {
    m_volume = Platform::Clamp(volume, 0, 1);
}

void CTrack::SetFadeLevel(float level) {
    m_fadeLevel = Platform::Clamp(level, kMinFadeLevel, kMaxFadeLevel);
}

void CTrack::SetFadingRate(float rate) {
    m_fadeRate = Platform::Clamp(rate, kMinFadeRate, std::numeric_limits<float>::max());
}

void CTrack::StartPlaying() {
    // A resumed track keeps its old direction, so a fade-out cut short by Pause goes on
    // afterwards.
    if (!m_paused) {
        m_fade = Fade::In;
    }
    if (!m_fading) {
        // Heard at once in full, even after a fade-out has left it silent.
        m_fadeLevel = kMaxFadeLevel;
        ApplyVolume();
    } else if (IsIdle()) {
        // Only an idle stream starts from the bottom; one still fading out rises from its present
        // level, without a jump.
        m_fadeLevel = kMinFadeLevel;
        ApplyVolume();
    }
    m_stream->Play();
    m_paused = false;
}

void CTrack::StopPlaying() {
    if (m_fading) {
        m_fade = Fade::Out;
    } else {
        StopAndRewind();
    }
}

bool CTrack::StepFade(float dt) {
    if (!m_fading || m_fade == Fade::None) {
        return false;
    }
    const float step = m_owner.GetFadeSpeed() * m_fadeRate * dt;
    // The clamp lands the level exactly on a limit, so the comparisons below can be met.
    SetFadeLevel(m_fadeLevel + (m_fade == Fade::In ? step : -step));
    if (m_fade == Fade::In && m_fadeLevel >= kMaxFadeLevel) {
        m_fade = Fade::None;
    } else if (m_fade == Fade::Out && m_fadeLevel <= kMinFadeLevel) {
        m_fade = Fade::None;
        StopAndRewind();
        ApplyVolume();
        return true;
    }
    return false;
}

void CTrack::ApplyMasterVolume(float master) {
    // Rounding down makes the lowest fade level silent: 1 * 0.001 * 1 * 100 = 0.1 becomes 0, while
    // 99.9 becomes 0.99.
    const auto steps = static_cast<float>(double{m_volume} * m_fadeLevel * master * kVolumeSteps);
    m_stream->SetVolume(std::floor(steps) / kVolumeSteps);
}

void CTrack::StopAndRewind() {
    m_stream->Stop();
    m_stream->Reset();
}

}  // namespace QuorFramework
