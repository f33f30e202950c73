/*
 * Drives an animation by hand and checks which frame it shows and where that frame lies in the
 * texture. Time comes only from the seconds passed to Update, so no test waits. SetMode, Play and
 * SetFrame set the starting point, and the frame number then leads to a texel origin, counted from
 * the first frame's rectangle.
 */
#include "engine/platform/graphics/hgeAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <string>

namespace {

class hgeAnimationTest : public testing::Test {
protected:
    // Must come before m_animation, whose initialiser creates a texture through it.
    hgeRef m_hge;
    // Three frames at 4 a second, so one frame lasts 0.25 seconds. The first is at (10, 5) and
    // each is 10 by 8 texels, on a texture 35 wide.
    hgeAnimation m_animation{m_hge->Texture_Create(35, 40), 3, 4, 10, 5, 10, 8};
};

TEST_F(hgeAnimationTest, RunsInEveryMode) {
    const std::pair<int, std::string> runs[] = {
        {HGEANIM_LOOP, "01201201"},
        {HGEANIM_LOOP | HGEANIM_REV, "21021021"},
        {HGEANIM_LOOP | HGEANIM_PINGPONG, "01210121"},
        {HGEANIM_LOOP | HGEANIM_PINGPONG | HGEANIM_REV, "21012101"},
        {0, "01222222"},
        {HGEANIM_REV, "21000000"},
        {HGEANIM_PINGPONG, "01210000"},
    };
    for (const auto& [mode, expected] : runs) {
        m_animation.SetMode(mode);
        m_animation.Play();
        // Copied right after Play, so that it can take the same time in one leap.
        hgeAnimation leaping = m_animation;
        std::string frames = std::to_string(m_animation.GetFrame());
        while (frames.size() < expected.size()) {
            // Two halves make one frame, so the time left over from the first call must be kept.
            m_animation.Update(0.125F);
            m_animation.Update(0.125F);
            frames += std::to_string(m_animation.GetFrame());
        }
        // The seven steps of 0.25 seconds at once. The result must not depend on how the time is
        // divided.
        leaping.Update(1.75F);
        EXPECT_EQ(frames, expected);
        EXPECT_EQ(leaping.GetFrame(), m_animation.GetFrame()) << mode;
        EXPECT_EQ(m_animation.IsPlaying(), (mode & HGEANIM_LOOP) != 0) << mode;
    }
}

TEST_F(hgeAnimationTest, StandsStillWhileStoppedOrWithoutSpeed) {
    m_animation.Update(0.25F);
    EXPECT_EQ(m_animation.GetFrame(), 0);
    // Frame numbers wrap round: -2 of 3 frames is frame 1, and the one step below leads to frame
    // 2.
    m_animation.SetFrame(-2);
    m_animation.Resume();
    m_animation.Update(0.25F);
    EXPECT_EQ(m_animation.GetFrame(), 2);
    m_animation.SetSpeed(0);
    m_animation.Update(100);
    EXPECT_EQ(m_animation.GetFrame(), 2);
}

TEST_F(hgeAnimationTest, FramesGoOnInTheNextRow) {
    m_animation.SetFrames(6);
    // From x = 10 two frames fit, as a third would end at 40, past the width of 35. Later rows
    // start at x = 0, not 10, and so hold three.
    const hgeVector origins[] = {{10, 5}, {20, 5}, {0, 13}, {10, 13}, {20, 13}, {0, 21}};
    for (int frame = 0; frame < 6; ++frame) {
        m_animation.SetFrame(frame);
        EXPECT_EQ(m_animation.GetTexelOrigin(), origins[frame]) << frame;
    }
}

TEST_F(hgeAnimationTest, TheTextureRectangleIsTheFirstFrameEvenBeyondTheTexture) {
    m_animation.SetFrame(1);
    m_animation.SetTextureRect(2, 0, 4, 4);
    // Frame 1 is current, so its origin is one width of 4 to the right of 2. GetTextureRect still
    // gives the first frame.
    EXPECT_EQ(m_animation.GetTexelOrigin(), hgeVector(6, 0));
    EXPECT_EQ(m_animation.GetTextureRect().x, 2);
    m_animation.SetTextureRect(100, 0, 35, 40);
    m_animation.SetFrame(0);
    EXPECT_EQ(m_animation.GetTexelOrigin(), hgeVector(100, 0));
}

TEST_F(hgeAnimationTest, TakesAnyValue) {
    using Limits = std::numeric_limits<float>;
    for (const int number : {INT_MIN, -1, INT_MAX, 0, 1, 2}) {
        for (const float value : {0.0F, -1.0F, 1e-30F, 1e30F, Limits::infinity(), Limits::quiet_NaN()}) {
            for (int mode = 0; mode < 8; ++mode) {
                m_animation.SetMode(mode);
                m_animation.Play();
                m_animation.SetFrames(number);
                m_animation.SetTextureRect(value, value, value, value);
                m_animation.SetSpeed(value);
                m_animation.Update(1);
                m_animation.SetFrame(INT_MIN);
                m_animation.Update(value);
                EXPECT_GE(m_animation.GetFrame(), 0);
                // A count of zero or less acts as one frame, so the upper bound is never below 1.
                EXPECT_LT(m_animation.GetFrame(), std::max(number, 1));
            }
        }
    }
    // The last round passed NaN as speed and time with two frames. If any of it had stayed in the
    // stored time, this step from frame 0 to 1 would fail.
    m_animation.SetSpeed(1);
    m_animation.SetMode(HGEANIM_LOOP);
    m_animation.Update(1);
    EXPECT_EQ(m_animation.GetFrame(), 1);
}

}  // namespace
