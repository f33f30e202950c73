/*
 * Averages a rectangle of an XWD screen dump. MeanShade reads the start of the header, checks that
 * it can decode the pixels and that the rectangle lies inside the picture, then seeks to each row
 * and sums its channels. A failure on the way gives the default Shade, so black may also mean that
 * nothing could be read.
 */
#include "tests/support/Framebuffer.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace Testing {
namespace {

// The words of an XWD header that a reader needs, in file order: all are big-endian 32-bit numbers.
enum HeaderWord : size_t {
    kHeaderSize = 0,
    kWidth = 4,
    kHeight = 5,
    kByteOrder = 7,
    kBitsPerPixel = 11,
    kBytesPerLine = 12,
    kColours = 19,
    // Not a word of the header but the number of words to read: 20 * 4 = 80 bytes.
    kWordsRead = 20,
};

constexpr std::uint32_t kLeastSignificantFirst = 0;
constexpr std::uint32_t kBitsOfPixel = 32;
constexpr std::streamoff kColourEntrySize = 12;

// Each byte is widened before its shift, since 0x80 << 24 does not fit an int.
std::uint32_t BigEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

}  // namespace

bool Shade::IsNear(const Shade& other, int tolerance) const {
    return std::abs(red - other.red) <= tolerance && std::abs(green - other.green) <= tolerance &&
           std::abs(blue - other.blue) <= tolerance;
}

Shade MeanShade(const std::filesystem::path& framebuffer, int x, int y, int width, int height) {
    std::ifstream file(framebuffer, std::ios::binary);
    std::array<unsigned char, kWordsRead * 4> bytes{};
    if (!file.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) {
        return {};
    }
    const auto word = [&](HeaderWord index) { return BigEndian(&bytes[index * 4]); };
    if (word(kBitsPerPixel) != kBitsOfPixel || word(kByteOrder) != kLeastSignificantFirst || x < 0 || y < 0 ||
        width <= 0 || height <= 0 || x + width > static_cast<int>(word(kWidth)) ||
        y + height > static_cast<int>(word(kHeight))) {
        return {};
    }
    // The colour map lies between header and pixels: a header of 160 bytes and 256 colours put the
    // first pixel at 160 + 256 * 12 = 3232.
    const std::streamoff pixels = word(kHeaderSize) + word(kColours) * kColourEntrySize;
    long red = 0, green = 0, blue = 0;
    std::vector<unsigned char> line(static_cast<size_t>(width) * 4);
    for (int row = y; row < y + height; ++row) {
        file.seekg(pixels + static_cast<std::streamoff>(row) * word(kBytesPerLine) + x * 4);
        if (!file.read(reinterpret_cast<char*>(line.data()), static_cast<std::streamsize>(line.size()))) {
            return {};
        }
        // With the least significant byte first, a pixel lies as blue, green, red and a byte that
        // is skipped.
        for (size_t at = 0; at < line.size(); at += 4) {
            blue += line[at];
            green += line[at + 1];
            red += line[at + 2];
        }
    }
    const long count = static_cast<long>(width) * height;
    return {static_cast<int>(red / count), static_cast<int>(green / count), static_cast<int>(blue / count)};
}

}  // namespace Testing
