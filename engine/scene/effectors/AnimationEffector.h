#pragma once

#include <array>

#include "engine/scene/effectors/Effector.h"
#include "engine/scene/effectors/KeyList.h"

namespace QuorFramework {

/// Moves, turns, fades and scales its parent along straight lines between keys. It is paused until Play.
///
/// A channel crosses one key a frame at most, and the time that is left over at an end is dropped. Content is timed
/// against both.
class CAnimationEffector : public CEffector {
public:
    /// Scripts use the numbers. Any other number is ignored.
    enum class Channel { X = 1, Y, Angle, Opacity, Scale, ScaleX, ScaleY };
    /// What the keys of X and Y are.
    enum class Coordinates { Local, Screen };

    /// Bits of the mode. Others have no effect.
    static constexpr int kOnce = 0;
    static constexpr int kReverse = 1;
    static constexpr int kLoop = 4;
    static constexpr int kPingPong = 8;

    explicit CAnimationEffector(Coordinates coordinates = Coordinates::Local);

    void Update(float dt) override;

    /// Replaces the key at that time, and lengthens the run to reach it. Keys may come in any order before Play.
    void SetKey(Channel channel, float time, float value);
    bool FindKey(Channel channel, float time) const;
    void EraseKeysAt(Channel channel, float time);
    /// The animation time stays.
    void EraseAllKeys() { m_tracks = {}; }

    void SetMode(int mode) { m_mode = mode; }
    /// The length of the run.
    float GetAnimationTime() const { return m_animationTime; }
    void SetAnimationTime(float seconds) { m_animationTime = seconds; }
    void ExtendAnimationTime(float seconds);
    float GetCurrentTime() const { return m_currentTime; }
    /// The channels stay on the keys that they have reached.
    void SetCurrentTime(float seconds) { m_currentTime = seconds; }

    /// Does nothing without a parent, so attach first.
    void Play();
    /// These two also pause.
    void SetToStart();
    void SetToFinish();

private:
    static constexpr int kBeforeFirstKey = -1;
    static constexpr std::array kChannels{Channel::X,     Channel::Y,      Channel::Angle, Channel::Opacity,
                                          Channel::Scale, Channel::ScaleX, Channel::ScaleY};

    struct Track {
        KeyList keys;
        int index = kBeforeFirstKey;  ///< Of the key last passed; the key count beyond the last.
    };

    static bool Exists(Channel channel) { return channel >= kChannels.front() && channel <= kChannels.back(); }
    static size_t SlotOf(Channel channel) { return static_cast<size_t>(channel) - 1; }

    void RunForwards(float dt);
    void RunBackwards(float dt);
    void StepForwards(Channel channel);
    void StepBackwards(Channel channel);
    void PassFinish();
    void PassStart();
    void StopAt(float time, KeyList::Key (KeyList::*key)() const);
    void Apply(Channel channel, float value);

    std::array<Track, kChannels.size()> m_tracks;
    float m_animationTime = 0;
    float m_currentTime = 0;
    int m_mode = kOnce;
    Coordinates m_coordinates;
};

}  // namespace QuorFramework
