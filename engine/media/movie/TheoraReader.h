#pragma once

#include <theora/theoradec.h>

#include <cstdint>
#include <span>

#include "engine/media/movie/FrameFormat.h"
#include "engine/media/movie/OggReader.h"

namespace QuorFramework {

/// Decodes the first Theora stream of an Ogg file.
class TheoraReader {
public:
    enum class Frame { New, Repeat, End };

    explicit TheoraReader(const std::filesystem::path& path);
    TheoraReader(const TheoraReader&) = delete;
    TheoraReader& operator=(const TheoraReader&) = delete;
    ~TheoraReader() { th_decode_free(m_decoder); }

    bool IsFileOpen() const { return m_ogg.IsOpen(); }
    /// False too for headers that are incomplete, or give an absurd size or rate. The rest is only for a reader
    /// that has a stream.
    bool HasStream() const { return m_decoder != nullptr; }

    const FrameFormat& GetFormat() const { return m_format; }
    /// How many whole frames that much time holds. It may be infinite.
    double CountFramesIn(float seconds) const;

    /// Writes the planes only for a new frame. Packets that do not decode are skipped.
    Frame ReadFrame(std::span<std::uint8_t> planes);

private:
    void ReadHeaders();
    bool NextPacket();
    void CopyPlanes(std::span<std::uint8_t> planes);

    OggReader m_ogg;
    ogg_packet m_packet{};
    bool m_packetWaits = false;  ///< Only reading the first frame's packet shows that the headers are over.
    th_dec_ctx* m_decoder = nullptr;
    FrameFormat m_format;
    std::uint32_t m_rateNumerator = 0, m_rateDenominator = 1;
};

}  // namespace QuorFramework
