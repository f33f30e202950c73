#pragma once

#include "engine/platform/graphics/hgeSprite.h"

/// Bits of an animation's mode.
inline constexpr int HGEANIM_REV = 1;
inline constexpr int HGEANIM_PINGPONG = 2;
inline constexpr int HGEANIM_LOOP = 4;

/// A sprite whose frames run rightwards from its texture rectangle, and on in the next row when the texture ends.
/// It starts looping forwards, stopped, on frame 0. Every operation takes any value.
class hgeAnimation : public hgeSprite {
public:
    hgeAnimation(HTEXTURE texture, int frames, float framesPerSecond, float x, float y, float width, float height);

    /// Starts from the first frame, or from the last when reversed.
    void Play();
    void Stop() { m_playing = false; }
    void Resume() { m_playing = true; }
    void Update(float dt);
    bool IsPlaying() const { return m_playing; }

    /// Goes to the frame on which a run in that mode starts.
    void SetMode(int mode);
    /// At 0 or less it stands still.
    void SetSpeed(float framesPerSecond) { m_speed = framesPerSecond; }
    /// Wraps, in both directions.
    void SetFrame(int frame);
    /// The current frame stays, even if it is now beyond the end.
    void SetFrames(int frames) { m_frames = frames; }

    int GetMode() const { return m_mode; }
    float GetSpeed() const { return m_speed; }
    int GetFrame() const { return m_frame; }
    int GetFrames() const { return m_frames; }
    int LastFrame() const { return m_frames > 0 ? m_frames - 1 : 0; }
    hgeVector GetTexelOrigin() const override;

private:
    /// Turns a frame into its distance from the start of the run, and back.
    int InRunOrder(int frame) const { return (m_mode & HGEANIM_REV) ? LastFrame() - frame : frame; }
    void Rewind();
    void Advance(int steps);

    int m_frames;
    float m_speed;
    int m_mode = HGEANIM_LOOP;
    int m_frame = 0;
    float m_progress = 0;  ///< The fraction of the current frame's time that has passed.
    bool m_playing = false;
    bool m_returning = false;  ///< On the way back of a ping-pong run.
};
