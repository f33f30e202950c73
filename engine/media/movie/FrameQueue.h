#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/media/movie/TheoraReader.h"

namespace QuorFramework {

/// The frames of a movie, decoded a few ahead of their showing into room that is set aside once.
class FrameQueue {
public:
    /// The reader must have a stream.
    explicit FrameQueue(std::unique_ptr<TheoraReader> reader);

    const FrameFormat& GetFormat() const { return m_reader->GetFormat(); }
    /// True only when the movie has no more frames.
    bool IsEmpty() const { return m_taken == m_decoded; }
    bool HadFrames() const { return m_decoded > 0; }
    /// A frame is due once its own period has passed.
    bool HasFrameDueAt(float seconds) const { return !IsEmpty() && IsDueAt(m_taken, seconds); }
    /// When the last frame has been in view for its own period.
    bool IsOverAt(float seconds) const { return IsEmpty() && IsDueAt(m_taken, seconds); }

    /// The planes of the oldest frame; null if it repeats the one before.
    const std::uint8_t* Front() const;
    /// Drops the oldest frame, and decodes another in its place.
    void Advance();

private:
    static constexpr size_t kLimit = 10;

    bool IsDueAt(size_t frame, float seconds) const;
    std::span<std::uint8_t> PlanesOf(size_t frame) const;
    void Fill();

    std::unique_ptr<TheoraReader> m_reader;
    std::unique_ptr<std::uint8_t[]> m_planes;
    std::array<bool, kLimit> m_repeats{};
    size_t m_decoded = 0;
    size_t m_taken = 0;
    bool m_endOfStream = false;
};

}  // namespace QuorFramework
