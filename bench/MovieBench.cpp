/*
 * Times one 1024 by 768 movie frame on its way through the engine: read by TheoraReader, converted
 * and painted on a Canvas. Two more benchmarks time the parts that can't be avoided, decoding with
 * libtheora alone and uploading a texture of that size, and bench/Main.cpp divides the first time
 * by the sum of these two. The engine and the bare decoder read the same generated file, so they
 * decode the same pictures.
 */
#include <benchmark/benchmark.h>
#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "bench/Harness.h"
#include "engine/media/Canvas.h"
#include "engine/media/movie/ColorConversion.h"
#include "engine/media/movie/TheoraReader.h"
#include "tests/support/Movies.h"

namespace Bench {
namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kPictures = 24;
constexpr const char* kMovie = "bench/movie.ogv";

/// Pictures with detail in every block, so that decoding does real work.
void WriteMovie() {
    // The benchmarks that call this can run many times, so the flag makes the movie once per
    // process. The `bench` folder has to exist by then, which Engine::Instance sees to.
    static bool written = false;
    if (written) {
        return;
    }
    Testing::MovieRecipe recipe;
    recipe.width = kWidth;
    recipe.height = kHeight;
    recipe.pictures = kPictures;
    recipe.quality = 40;
    // The first value wraps round within 0 to 255; the other two run from 64 to 191. The third
    // moves by 8 rows a picture: in picture 1 at y = 767 it is 64 + 7 * 128 / 768 = 65.
    recipe.paint = [](int picture, int x, int y) {
        return Testing::YCbCr{static_cast<std::uint8_t>((x * 3 + y * 5 + picture * 11 + (x * y) % 37) & 0xFF),
                              static_cast<std::uint8_t>(64 + x * 128 / kWidth),
                              static_cast<std::uint8_t>(64 + ((y + picture * 8) % kHeight) * 128 / kHeight)};
    };
    std::ofstream(kMovie, std::ios::binary) << Testing::MakeMovie(recipe);
    written = true;
}

/// The file's Theora packets, demultiplexed once, ahead of the timing.
std::vector<std::string> ReadPackets() {
    std::ifstream file(kMovie, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::string data = bytes.str();

    ogg_sync_state sync;
    ogg_sync_init(&sync);
    // The whole file goes in as one piece, so the page loop below has nothing more to feed and
    // ends when the pages run out.
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(data.size()));
    std::copy(data.begin(), data.end(), buffer);
    ogg_sync_wrote(&sync, static_cast<long>(data.size()));

    std::vector<std::string> packets;
    ogg_stream_state stream;
    bool streamOpen = false;
    for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1;) {
        if (!streamOpen) {
            // The serial number of the first page picks the stream; ogg_stream_pagein refuses
            // pages with another number.
            ogg_stream_init(&stream, ogg_page_serialno(&page));
            streamOpen = true;
        }
        ogg_stream_pagein(&stream, &page);
        for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;) {
            // Copied, because the packet points into the stream's memory, which the next page can
            // overwrite.
            packets.emplace_back(reinterpret_cast<const char*>(packet.packet), packet.bytes);
        }
    }
    if (streamOpen) {
        ogg_stream_clear(&stream);
    }
    ogg_sync_clear(&sync);
    return packets;
}

ogg_packet AsPacket(std::string& bytes, size_t number) {
    ogg_packet packet{};
    // Points into `bytes` without copying, so the string has to outlive the packet and stay
    // unchanged.
    packet.packet = reinterpret_cast<unsigned char*>(bytes.data());
    packet.bytes = static_cast<long>(bytes.size());
    packet.b_o_s = number == 0 ? 1 : 0;
    packet.packetno = static_cast<ogg_int64_t>(number);
    return packet;
}

/// libtheora alone, on packets that are already in memory.
class BareDecoder {
public:
    explicit BareDecoder(std::vector<std::string>& packets) : m_packets(packets) {
        th_info_init(&m_info);
        th_comment_init(&m_comment);
        // A Theora stream opens with three header packets, and the decoder can be made only once
        // they are read. `m_next` is left at 3, where the picture packets begin.
        for (m_next = 0; m_next < 3; ++m_next) {
            ogg_packet packet = AsPacket(m_packets[m_next], m_next);
            th_decode_headerin(&m_info, &m_comment, &m_setup, &packet);
        }
        m_decoder = th_decode_alloc(&m_info, m_setup);
    }
    BareDecoder(const BareDecoder&) = delete;
    BareDecoder& operator=(const BareDecoder&) = delete;
    ~BareDecoder() {
        th_decode_free(m_decoder);
        th_setup_free(m_setup);
        th_comment_clear(&m_comment);
        th_info_clear(&m_info);
    }

    /// False at the end of the packets.
    bool DecodeFrame() {
        while (m_next < m_packets.size()) {
            ogg_packet packet = AsPacket(m_packets[m_next], m_next);
            ++m_next;
            // Other results, such as the one for a packet that repeats the last picture, are
            // passed over and the next packet is tried.
            if (th_decode_packetin(m_decoder, &packet, nullptr) == 0) {
                th_ycbcr_buffer picture;
                th_decode_ycbcr_out(m_decoder, picture);
                benchmark::DoNotOptimize(picture[0].data);
                return true;
            }
        }
        return false;
    }

private:
    // A reference, so the list has to outlive the decoder.
    std::vector<std::string>& m_packets;
    th_info m_info{};
    th_comment m_comment{};
    th_setup_info* m_setup = nullptr;
    th_dec_ctx* m_decoder = nullptr;
    size_t m_next = 0;
};

void MovieFrameEngine(benchmark::State& state) {
    Engine::Instance();
    WriteMovie();
    auto reader = std::make_unique<QuorFramework::TheoraReader>(kMovie);
    const QuorFramework::FrameFormat format = reader->GetFormat();
    std::vector<std::uint8_t> planes(format.Bytes());
    const std::unique_ptr<QuorFramework::Canvas> canvas =
        QuorFramework::Canvas::Create(format.picture.width, format.picture.height);
    for (auto _ : state) {
        if (reader->ReadFrame(planes) == QuorFramework::TheoraReader::Frame::End) {
            // Reopening the movie and the first decode after it stay out of the time.
            // MovieFrameDecode pauses at the same point, so both leave out the same step.
            state.PauseTiming();
            reader = std::make_unique<QuorFramework::TheoraReader>(kMovie);
            reader->ReadFrame(planes);
            state.ResumeTiming();
        }
        canvas->Paint(format.picture.width, format.picture.height, [&](Platform::Color* texels, int pitch) {
            QuorFramework::ConvertPicture(format, planes.data(), texels, pitch);
        });
        glFinish();
    }
}

void MovieFrameDecode(benchmark::State& state) {
    Engine::Instance();
    WriteMovie();
    std::vector<std::string> packets = ReadPackets();
    auto decoder = std::make_unique<BareDecoder>(packets);
    for (auto _ : state) {
        if (!decoder->DecodeFrame()) {
            state.PauseTiming();
            decoder = std::make_unique<BareDecoder>(packets);
            decoder->DecodeFrame();
            state.ResumeTiming();
        }
    }
}

void MovieFrameUpload(benchmark::State& state) {
    Engine::Instance();
    BareQuads bare;
    const GLuint texture = bare.Texture(kWidth, kHeight, 0);
    std::vector<Platform::Color> texels(static_cast<size_t>(kWidth) * kHeight, 0xFF102030);
    for (auto _ : state) {
        // One texel changes ahead of each upload, so no upload sends the same picture as the one
        // before.
        texels[state.iterations() % texels.size()] ^= 0xFF;
        bare.Upload(texture, kWidth, kHeight, texels.data());
        glFinish();
    }
}

}  // namespace

BENCHMARK(MovieFrameEngine)->Name("MovieFrame/Engine")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MovieFrameDecode)->Name("MovieFrame/Decode")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MovieFrameUpload)->Name("MovieFrame/Upload")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace Bench
