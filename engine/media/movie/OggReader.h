#pragma once

#include <ogg/ogg.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace QuorFramework {

/// The packets of one stream of an Ogg file, which is read in pieces as they are needed. Damaged pages are skipped.
class OggReader {
public:
    explicit OggReader(const std::filesystem::path& path);
    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;
    ~OggReader();

    bool IsOpen() const { return m_file.is_open(); }

    /// Chooses the first stream whose opening packet is accepted. That packet is not read again.
    bool SelectStream(const std::function<bool(ogg_packet&)>& accepts);
    /// False at the end of the file. The packet's bytes last until the next call.
    bool ReadPacket(ogg_packet& packet);

private:
    bool ReadPage(ogg_page& page);

    std::ifstream m_file;
    ogg_sync_state m_sync{};
    ogg_stream_state m_stream{};
};

}  // namespace QuorFramework
