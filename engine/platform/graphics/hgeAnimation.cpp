/*
 * Picks the frame of an animated sprite as time passes. Update turns time into frame steps,
 * Advance moves that far along the run that the mode sets, and SetFrame stores the result.
 * GetTexelOrigin finds a frame's cell in the texture.
 */
#include "engine/platform/graphics/hgeAnimation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

hgeAnimation::hgeAnimation(HTEXTURE texture, int frames, float framesPerSecond, float x, float y, float width,
                           float height)
    : hgeSprite(texture, x, y, width, height), m_frames(frames), m_speed(framesPerSecond) {}

void hgeAnimation::Play() {
    m_playing = true;
    m_progress = 0;
    Rewind();
}

void hgeAnimation::Update(float dt) {
    if (!m_playing || !(m_speed > 0 && dt > 0)) {
        return;
    }
    const float progress = m_progress + dt * m_speed;
    // Only the part of a frame left over is kept: 0.25 plus 0.1 seconds at 25 frames per second
    // makes 2.75, of which 0.75 stays.
    m_progress = Platform::Clamp(progress - std::floor(progress), 0, 1);
    if (progress >= 1) {
        Advance(Platform::ToInt(progress));
    }
}

void hgeAnimation::SetMode(int mode) {
    m_mode = mode;
    Rewind();
}

void hgeAnimation::SetFrame(int frame) {
    const int count = LastFrame() + 1;
    m_frame = frame % count;
    // The remainder keeps the sign of the frame: with 8 frames, -1 becomes 7.
    if (m_frame < 0) {
        m_frame += count;
    }
    MapTexture();
}

hgeVector hgeAnimation::GetTexelOrigin() const {
    const TextureRect& first = GetTextureRect();
    const auto framesAcross = [&](float width) { return std::max(Platform::ToInt(width / first.width), 1); };

    const int inFirstRow = framesAcross(TextureWidth() - first.x);
    if (m_frame < inFirstRow) {
        return {first.x + static_cast<float>(m_frame) * first.width, first.y};
    }
    // Later rows start at the texture's left edge, not at first.x. With a texture 256 wide and a
    // first frame 64 wide at 128, the first row holds 2 frames and the others 4.
    const int perRow = framesAcross(TextureWidth());
    const int column = (m_frame - inFirstRow) % perRow;
    const int row = (m_frame - inFirstRow) / perRow + 1;
    return {static_cast<float>(column) * first.width, first.y + static_cast<float>(row) * first.height};
}

void hgeAnimation::Rewind() {
    m_returning = false;
    SetFrame(InRunOrder(0));
}

void hgeAnimation::Advance(int steps) {
    const bool pingPong = (m_mode & HGEANIM_PINGPONG) != 0;
    const std::int64_t last = LastFrame();
    const std::int64_t end = pingPong ? 2 * last : last;

    // A ping-pong run is counted straight through, there and back.
    const int distance = InRunOrder(std::min(m_frame, LastFrame()));
    std::int64_t position = (m_returning ? end - distance : distance) + steps;
    if (m_mode & HGEANIM_LOOP) {
        // A ping-pong loop of 4 frames has an end of 6, where position 6 wraps to 0, so the first
        // frame isn't counted twice. The minimum of 1 avoids dividing by zero with a single frame.
        position %= pingPong ? std::max<std::int64_t>(end, 1) : end + 1;
    } else if (position > end) {
        position = end;
        m_playing = false;
    }
    m_returning = position > last;
    SetFrame(InRunOrder(static_cast<int>(m_returning ? end - position : position)));
}
