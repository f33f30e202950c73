/*
 * Turns the packets of an Ogg file into frames of tightly packed planes. The constructor reads the
 * headers and creates the decoder only if they are complete and within limits, so a null m_decoder
 * stands for every kind of failure. After that, ReadFrame pulls packets through NextPacket until
 * one yields a frame or the file ends.
 */
#include "engine/media/movie/TheoraReader.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace QuorFramework {
namespace {

constexpr std::uint32_t kMaxPixels = 4096 * 2304;
constexpr std::uint64_t kMaxSecondsPerFrame = 60;

struct Headers {
    Headers() {
        th_info_init(&info);
        th_comment_init(&comment);
    }
    Headers(const Headers&) = delete;
    Headers& operator=(const Headers&) = delete;
    ~Headers() {
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    // A result of 0 means the first packet of video data and a negative one an error, so either
    // ends the headers.
    bool Take(ogg_packet& packet) { return th_decode_headerin(&info, &comment, &setup, &packet) > 0; }

    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;  ///< The last of the three.
};

bool HasSaneSize(const th_info& info) {
    return info.pic_width > 0 && info.pic_height > 0 &&
           std::max(info.frame_width, info.frame_height) <= FrameFormat::kMaxSide &&
           info.frame_width * info.frame_height <= kMaxPixels;
}

bool HasSaneRate(const th_info& info) {
    // The product is 64 bits wide and cannot wrap. A rate of 1/60 passes and 1/61 does not; a
    // numerator of 0 fails too, so an accepted rate is always positive.
    return info.fps_denominator > 0 && info.fps_denominator <= info.fps_numerator * kMaxSecondsPerFrame;
}

// The shifts halve the chroma sides: 4:2:0 gives 1 and 1, 4:2:2 gives 1 and 0, 4:4:4 gives none.
FrameFormat FormatOf(const th_info& info) {
    return {.width = static_cast<int>(info.frame_width),
            .height = static_cast<int>(info.frame_height),
            .chromaShiftX = info.pixel_fmt == TH_PF_444 ? 0 : 1,
            .chromaShiftY = info.pixel_fmt == TH_PF_420 ? 1 : 0,
            .picture = {static_cast<int>(info.pic_x), static_cast<int>(info.pic_y), static_cast<int>(info.pic_width),
                        static_cast<int>(info.pic_height)}};
}

}  // namespace

TheoraReader::TheoraReader(const std::filesystem::path& path) : m_ogg(path) {
    ReadHeaders();
}

void TheoraReader::ReadHeaders() {
    Headers headers;
    if (!m_ogg.SelectStream([&headers](ogg_packet& packet) { return headers.Take(packet); })) {
        return;
    }
    do {
        // The packet that ends this loop is already the first frame's, so it stays in m_packet
        // with the flag set for NextPacket.
        m_packetWaits = m_ogg.ReadPacket(m_packet);
    } while (m_packetWaits && headers.Take(m_packet));

    if (headers.setup && HasSaneSize(headers.info) && HasSaneRate(headers.info)) {
        m_decoder = th_decode_alloc(&headers.info, headers.setup);
        m_format = FormatOf(headers.info);
        m_rateNumerator = headers.info.fps_numerator;
        m_rateDenominator = headers.info.fps_denominator;
    }
}

double TheoraReader::CountFramesIn(float seconds) const {
    // 1.5 seconds at 30000/1001 is 44.96, which gives 44 frames.
    return std::floor(double{seconds * static_cast<float>(m_rateNumerator)} / m_rateDenominator);
}

TheoraReader::Frame TheoraReader::ReadFrame(std::span<std::uint8_t> planes) {
    while (NextPacket()) {
        const int result = th_decode_packetin(m_decoder, &m_packet, nullptr);
        if (result == TH_DUPFRAME) {
            return Frame::Repeat;
        }
        if (result == 0) {
            CopyPlanes(planes);
            return Frame::New;
        }
    }
    return Frame::End;
}

bool TheoraReader::NextPacket() {
    // The waiting packet is handed out once, before ReadPacket can overwrite it.
    return std::exchange(m_packetWaits, false) || m_ogg.ReadPacket(m_packet);
}

// Rows are copied one by one because the decoder's stride may differ from the width. A 640 by 480
// frame in 4:2:0 fills 307200 + 76800 + 76800 = 460800 bytes, for which the span must have room.
void TheoraReader::CopyPlanes(std::span<std::uint8_t> planes) {
    th_ycbcr_buffer decoded;
    th_decode_ycbcr_out(m_decoder, decoded);
    std::uint8_t* next = planes.data();
    for (const th_img_plane& plane : decoded) {
        for (int row = 0; row < plane.height; ++row) {
            next = std::copy_n(plane.data + row * plane.stride, plane.width, next);
        }
    }
}

}  // namespace QuorFramework
