/*
 * Decodes frames ahead of playback into a ring of kLimit buffers. The counters m_taken and
 * m_decoded only grow, and the modulo turns them into slots.
 */
#include "engine/media/movie/FrameQueue.h"

#include <utility>

namespace QuorFramework {

FrameQueue::FrameQueue(std::unique_ptr<TheoraReader> reader)
    : m_reader(std::move(reader)),
      m_planes(std::make_unique_for_overwrite<std::uint8_t[]>(kLimit * GetFormat().Bytes())) {
    Fill();
}

bool FrameQueue::IsDueAt(size_t frame, float seconds) const {
    // With 2.5 frames counted, frame 2 is due and frame 3 is not.
    return static_cast<double>(frame) < m_reader->CountFramesIn(seconds);
}

const std::uint8_t* FrameQueue::Front() const {
    // Null stands for a repeated frame. Other pointers hold until Advance, which may decode over
    // their slot.
    return m_repeats[m_taken % kLimit] ? nullptr : PlanesOf(m_taken).data();
}

void FrameQueue::Advance() {
    ++m_taken;
    Fill();
}

std::span<std::uint8_t> FrameQueue::PlanesOf(size_t frame) const {
    const size_t bytes = GetFormat().Bytes();
    return {&m_planes[frame % kLimit * bytes], bytes};
}

void FrameQueue::Fill() {
    // The difference is the number of frames in hand.
    while (!m_endOfStream && m_decoded - m_taken < kLimit) {
        const TheoraReader::Frame frame = m_reader->ReadFrame(PlanesOf(m_decoded));
        m_endOfStream = frame == TheoraReader::Frame::End;
        if (!m_endOfStream) {
            m_repeats[m_decoded++ % kLimit] = frame == TheoraReader::Frame::Repeat;
        }
    }
}

}  // namespace QuorFramework
