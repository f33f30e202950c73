/*
 * Encodes painted pictures with Theora and wraps them in Ogg, all in memory. MakeMovie takes the
 * header packets from the encoder first, then feeds it one picture at a time and drains the
 * packets that come of it. Each packet passes the recipe's tamper hook before an OggWriter cuts it
 * into pages. Both writers append to the same string, which is what interleaves the two streams.
 */
#include "tests/support/Movies.h"

#include <theora/theoraenc.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Testing {
namespace {

using Chroma = MovieRecipe::Chroma;

// One logical stream of the file, whose serial number tells its pages from those of the other. The
// string is only referred to and must outlive the writer.
class OggWriter {
public:
    OggWriter(std::string& file, int serial) : m_file(file) { ogg_stream_init(&m_stream, serial); }
    OggWriter(const OggWriter&) = delete;
    OggWriter& operator=(const OggWriter&) = delete;
    ~OggWriter() { ogg_stream_clear(&m_stream); }

    void Write(std::string bytes, ogg_packet packet = {}) {
        packet.packet = reinterpret_cast<unsigned char*>(bytes.data());
        packet.bytes = std::ssize(bytes);
        ogg_stream_packetin(&m_stream, &packet);
        // Flushing forces out a page that is not yet full, so the next packet starts on a new one.
        // A long packet takes several rounds.
        for (ogg_page page; ogg_stream_flush(&m_stream, &page);) {
            m_file.append(page.header, page.header + page.header_len);
            m_file.append(page.body, page.body + page.body_len);
        }
    }

private:
    std::string& m_file;
    ogg_stream_state m_stream{};
};

th_info InfoOf(const MovieRecipe& recipe) {
    constexpr th_pixel_fmt kFormats[] = {TH_PF_420, TH_PF_422, TH_PF_444};
    th_info info;
    th_info_init(&info);
    // Rounds up to whole blocks of 16: a left of 0 and a width of 50 give 65 / 16 * 16 = 64.
    info.frame_width = (recipe.left + recipe.width + 15) / 16 * 16;
    info.frame_height = (recipe.top + recipe.height + 15) / 16 * 16;
    info.pic_width = recipe.width;
    info.pic_height = recipe.height;
    info.pic_x = recipe.left;
    info.pic_y = recipe.top;
    info.pixel_fmt = kFormats[static_cast<int>(recipe.chroma)];
    info.fps_numerator = recipe.framesPerSecond;
    info.fps_denominator = 1;
    info.quality = recipe.quality;
    return info;
}

void Encode(th_enc_ctx* encoder, const MovieRecipe& recipe, int picture) {
    constexpr std::array kComponents{&YCbCr::y, &YCbCr::cb, &YCbCr::cr};
    const th_info info = InfoOf(recipe);
    std::array<std::vector<unsigned char>, kComponents.size()> samples;
    th_ycbcr_buffer planes;
    for (size_t i = 0; i < samples.size(); ++i) {
        const int stepX = i > 0 && recipe.chroma != Chroma::Yuv444 ? 2 : 1;
        const int stepY = i > 0 && recipe.chroma == Chroma::Yuv420 ? 2 : 1;
        const int width = static_cast<int>(info.frame_width) / stepX;
        const int height = static_cast<int>(info.frame_height) / stepY;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Coordinates go back to full size and then count from the picture's corner, so
                // the margin to its left or above is painted with negative ones. In Yuv420, column
                // 3 of a chroma plane asks for x = 6 - left.
                const YCbCr color = recipe.paint(picture, x * stepX - recipe.left, y * stepY - recipe.top);
                samples[i].push_back(color.*kComponents[i]);
            }
        }
        // The plane only points at the samples, which therefore live until the encoder has taken
        // the picture.
        planes[i] = {width, height, width, samples[i].data()};
    }
    int repeats = recipe.repeats;
    // The count holds for the next picture handed in, so it is set before each one.
    if (th_encode_ctl(encoder, TH_ENCCTL_SET_DUP_COUNT, &repeats, sizeof(repeats)) != 0 ||
        th_encode_ycbcr_in(encoder, planes) != 0) {
        throw std::invalid_argument("the picture cannot be encoded");
    }
}

}  // namespace

std::string MakeMovie(const MovieRecipe& recipe) {
    const th_info info = InfoOf(recipe);
    const std::unique_ptr<th_enc_ctx, decltype(&th_encode_free)> encoder(th_encode_alloc(&info), &th_encode_free);
    if (!encoder) {
        throw std::invalid_argument("the recipe cannot be encoded");
    }

    std::string file;
    OggWriter video(file, 1);
    OggWriter other(file, 2);
    ogg_packet packet;
    int number = 0;
    const auto writePacket = [&] {
        // A copy, so that tampering may change the length without touching the encoder's own
        // memory.
        std::string bytes(packet.packet, packet.packet + packet.bytes);
        if (recipe.tamper) {
            recipe.tamper(number++, bytes);
        }
        if (recipe.secondStream) {
            other.Write("a packet of another kind");
        }
        video.Write(bytes, packet);
    };

    th_comment comment;
    th_comment_init(&comment);
    while (th_encode_flushheader(encoder.get(), &comment, &packet) > 0) {
        writePacket();
    }
    for (int picture = 0; picture < recipe.pictures; ++picture) {
        Encode(encoder.get(), recipe, picture);
        // The flag tells the encoder that no picture follows, so that it can mark the last packet
        // as the end of the stream.
        while (th_encode_packetout(encoder.get(), picture + 1 == recipe.pictures, &packet) > 0) {
            writePacket();
        }
    }
    return file;
}

}  // namespace Testing
