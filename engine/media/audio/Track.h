#pragma once

#include <memory>
#include <string>

#include "engine/core/base/Trackable.h"
#include "engine/platform/audio/OutputStream.h"

namespace QuorFramework {

class AudioManager;

/// A named stream with a volume and a fade. The AudioManager owns it; refer to it through a Handle.
class CTrack : public Orvane::Trackable {
public:
    CTrack(std::string name, const AudioManager& owner, std::shared_ptr<Platform::OutputStream> stream);
    CTrack(const CTrack&) = delete;
    CTrack& operator=(const CTrack&) = delete;
    ~CTrack() override;

    static int GetLiveCount() { return s_liveCount; }

    virtual void Update(float dt) = 0;
    virtual void ApplyVolume() = 0;

    /// Keeps the position, from which Play goes on.
    void Pause();

    const std::string& GetName() const { return m_name; }
    /// Never null.
    std::shared_ptr<Platform::OutputStream> GetStream() const { return m_stream; }

    /// Heard from the next update on.
    void SetVolume(float volume);
    void SetFadeLevel(float level);

    /// Whether Play fades in and Stop fades out.
    void SetFading(bool fading) { m_fading = fading; }
    bool IsFading() const { return m_fading; }

    /// Multiplies the manager's fade speed.
    void SetFadingRate(float rate);
    float GetFadingRate() const { return m_fadeRate; }

protected:
    static constexpr float kMinFadeLevel = 0.001f;
    static constexpr float kMaxFadeLevel = 0.999f;

    const AudioManager& Owner() const { return m_owner; }
    Platform::OutputStream& Stream() const { return *m_stream; }
    bool IsPaused() const { return m_paused; }
    bool IsIdle() const { return !m_paused && !m_stream->IsPlaying(); }

    void StartPlaying();
    void StopPlaying();
    /// True when a fade-out has just come to its end, stopped the stream and applied its silent volume.
    bool StepFade(float dt);
    void ApplyMasterVolume(float master);

private:
    enum class Fade { None, In, Out };

    void StopAndRewind();

    static inline int s_liveCount = 0;

    std::string m_name;
    const AudioManager& m_owner;
    std::shared_ptr<Platform::OutputStream> m_stream;
    float m_volume = 1;
    float m_fadeLevel = kMaxFadeLevel;
    float m_fadeRate = 1;
    Fade m_fade = Fade::None;
    bool m_fading = false;
    bool m_paused = false;
};

}  // namespace QuorFramework
