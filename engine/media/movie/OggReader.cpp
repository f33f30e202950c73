#include "engine/media/movie/OggReader.h"

namespace QuorFramework {
namespace {

constexpr int kReadSize = 8192;

}  // namespace

OggReader::OggReader(const std::filesystem::path& path) {
    ogg_sync_init(&m_sync);
    ogg_stream_init(&m_stream, 0);
    // A pipe or a device might never end.
    if (std::error_code ignored; std::filesystem::is_regular_file(path, ignored)) {
        m_file.open(path, std::ios::binary);
    }
}

OggReader::~OggReader() {
    ogg_stream_clear(&m_stream);
    ogg_sync_clear(&m_sync);
}

bool OggReader::SelectStream(const std::function<bool(ogg_packet&)>& accepts) {
    for (ogg_page page; ReadPage(page) && ogg_page_bos(&page);) {
        ogg_stream_reset_serialno(&m_stream, ogg_page_serialno(&page));
        ogg_stream_pagein(&m_stream, &page);
        if (ogg_packet packet; ogg_stream_packetout(&m_stream, &packet) > 0 && accepts(packet)) {
            return true;
        }
    }
    return false;
}

bool OggReader::ReadPacket(ogg_packet& packet) {
    // A negative result reports a gap, after which more packets may be waiting.
    for (int result; (result = ogg_stream_packetout(&m_stream, &packet)) <= 0;) {
        if (result == 0) {
            ogg_page page;
            if (!ReadPage(page)) {
                return false;
            }
            // It refuses the pages of other streams.
            ogg_stream_pagein(&m_stream, &page);
        }
    }
    return true;
}

bool OggReader::ReadPage(ogg_page& page) {
    // A negative result reports skipped bytes, after which more pages may be waiting.
    for (int result; (result = ogg_sync_pageout(&m_sync, &page)) <= 0;) {
        if (result == 0) {
            char* room = ogg_sync_buffer(&m_sync, kReadSize);
            if (!room || m_file.read(room, kReadSize).gcount() == 0) {
                return false;
            }
            ogg_sync_wrote(&m_sync, m_file.gcount());
        }
    }
    return true;
}

}  // namespace QuorFramework
