/*
 * Builds tiny image files in memory, in several formats, and checks what DecodeImage makes of
 * them. The builders at the top write headers and pixels by hand, and Samples pairs each file with
 * the colours of its two rows. The same samples are decoded whole, cut short at each length and
 * damaged at each byte, so a format added to Samples gets all three checks. Sizes that no such
 * file can hold have a test of their own.
 */
#include "engine/platform/graphics/ImageFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/Images.h"

namespace {

using namespace std::string_literals;
using Platform::Color;
using Platform::DecodeImage;

constexpr size_t kBmpFileHeaderSize = 14;

// Overwrites rather than inserts, so the length and the later offsets stay as they are while the
// bytes fit inside the file.
std::string Patched(std::string file, size_t offset, std::string_view bytes) {
    return file.replace(offset, bytes.size(), bytes);
}

// Copies the words as they lie in memory, so the headers come out right on a little-endian
// machine. The explicit length keeps the zero bytes.
std::string Words(const std::vector<std::uint32_t>& words) {
    return {reinterpret_cast<const char*>(words.data()), words.size() * 4};
}

// A DDS header has the height before the width. The format goes over the zeros from byte 80: flags
// first, then the four-letter code, the bit count and the masks.
std::string DdsHeader(std::uint32_t width, std::uint32_t height, const std::string& format) {
    return Patched(Patched("DDS " + std::string(124, '\0'), 12, Words({height, width})), 80, format);
}

/// One block of 3 by 2 pixels: red above, blue below.
std::string Dxt(const std::string& name, const std::string& alphaBlock) {
    // The first word holds the two end colours, 0xF800 (red) and 0x001F (blue). The second has one
    // byte of 2-bit indices per row: 0x00 picks red for the top row, 0x55 picks blue for the next.
    return DdsHeader(3, 2, Words({0x4}) + name) + alphaBlock + Words({0x001FF800, 0x00005500});
}

/// 3 by 2 pixels, with rows from the bottom.
std::string Tga(char type, const std::string& pixels) {
    // The s suffix matters: without it each literal would end at its first zero byte.
    return "\0\0"s + type + std::string(9, '\0') + "\3\0\2\0\x20\x08"s + pixels;
}

Color RedOverBlue(int /*x*/, int y) {
    return y == 0 ? 0xFFFF0000 : 0xFF0000FF;
}

struct Sample {
    const char* name;
    std::string file;
    Color top, bottom;
};

// JPEG is lossy, so its sample is one flat grey. A negative BMP height means rows from the top, so
// the same pixels come out with blue above. In the run-length TGA, 0x82 repeats the next pixel
// three times.
std::vector<Sample> Samples() {
    const Color red = 0x88FF0000;
    const Color blue = 0x880000FF;
    const std::string bmp = Testing::MakeBmp(3, 2, RedOverBlue);
    return {
        {"PNG", Testing::MakePng(3, 2, [&](int, int y) { return y == 0 ? red : 0x00123456; }), red, 0x00123456},
        {"JPEG", Testing::MakeJpeg(3, 2, 0xFF808080), 0xFF808080, 0xFF808080},
        {"BMP", bmp, 0xFFFF0000, 0xFF0000FF},
        {"BMP from the top", Patched(bmp, 22, Words({-2U})), 0xFF0000FF, 0xFFFF0000},
        {"bare DIB", bmp.substr(kBmpFileHeaderSize), 0xFFFF0000, 0xFF0000FF},
        {"TGA", Tga(2, Words({blue, blue, blue, red, red, red})), red, blue},
        {"run-length TGA", Tga(10, "\x82" + Words({blue}) + "\x82" + Words({red})), red, blue},
        {"DXT1", Dxt("DXT1", ""), 0xFFFF0000, 0xFF0000FF},
        {"DXT3", Dxt("DXT3", std::string(8, '\x88')), red, blue},
        {"DXT5", Dxt("DXT5", Words({0x88, 0})), red, blue},
        {"32-bit DDS",
         DdsHeader(3, 2, Words({0x41, 0, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000})) +
             Words({red, red, red, blue, blue, blue}),
         red, blue},
        {"16-bit DDS",
         DdsHeader(3, 2, Words({0x40, 0, 16, 0xF800, 0x7E0, 0x1F, 0})) + Words({0xF800F800, 0x07E0F800, 0x07E007E0}),
         0xFFFF0000, 0xFF00FF00},
    };
}

TEST(ImageFile, DecodesEveryFormat) {
    for (const auto& [name, file, top, bottom] : Samples()) {
        const auto image = DecodeImage(file);
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->width, 3) << name;
        EXPECT_EQ(image->pixels, (std::vector{top, top, top, bottom, bottom, bottom})) << name;
    }
}

TEST(ImageFile, RefusesAFileThatEndsBeforeItsPixelsDo) {
    constexpr size_t kPngTrailerSize = 16;
    for (const Sample& sample : Samples()) {
        // The s suffix makes this compare text and not pointers. Cuts inside the PNG trailer are
        // left out, as they lose no pixels.
        const size_t needed = sample.file.size() - (sample.name == "PNG"s ? kPngTrailerSize : 0);
        for (size_t length = 0; length < needed; ++length) {
            EXPECT_FALSE(DecodeImage(sample.file.substr(0, length))) << sample.name << " cut to " << length;
        }
    }
}

TEST(ImageFile, RefusesAbsurdSizes) {
    const std::string bmp = Testing::MakeBmp(3, 2, RedOverBlue);
    const std::string jpeg = Testing::MakeJpeg(3, 2, Platform::kWhite);
    // Among these are a height of 0x80000000, which can't be negated in 32 bits, 4000 by 4000
    // pixels claimed by a file that holds six, and 0x10000 by 0x10000, whose product wraps to 0 in
    // 32 bits.
    for (const std::string& file : {
             Testing::MakePng(Platform::Image::kMaxSide + 1, 1, Platform::kWhite),
             Patched(jpeg, jpeg.find("\xFF\xC0") + 5, "\x7F\xFF\x7F\xFF"),
             Patched(bmp, 18, Words({0x7FFFFFFF, 0x80000000})),
             Patched(bmp, 18, Words({4000, 4000})),
             Patched(Tga(10, Words({0, 0})), 12, Words({0xFFFFFFFF})),
             DdsHeader(0, 0, Words({0x4}) + "DXT1"),
             DdsHeader(0x10000, 0x10000, Words({0x4}) + "DXT1"),
         }) {
        EXPECT_FALSE(DecodeImage(file)) << file.substr(0, 4);
    }
}

TEST(ImageFile, SurvivesDamageToAnyByte) {
    for (const Sample& sample : Samples()) {
        for (size_t at = 0; at < sample.file.size(); ++at) {
            for (const std::string& damage : {"\0"s, "\x7F"s, "\xFF"s}) {
                const auto image = DecodeImage(Patched(sample.file, at, damage));
                // Damage may go unnoticed, as in a pixel byte, so a decoded image is fine too. The
                // limit catches a damaged size that is believed.
                EXPECT_TRUE(!image || image->pixels.size() < 1'000'000) << sample.name << " at " << at;
            }
        }
    }
}

}  // namespace
