/*
 * Builds a BMP file in memory: the file header, the info header, then the pixels.
 */
#include "engine/media/flash/BmpFile.h"

#include <cstdint>

namespace QuorFramework {
namespace {

constexpr std::uint32_t kInfoHeaderBytes = 40;
// The 14 bytes of the file header (2 + 4 + 4 + 4) and the 40 of the info header.
constexpr std::uint32_t kPixelOffset = 54;
constexpr std::uint16_t kPlanes = 1;
constexpr std::uint16_t kBitsPerPixel = 32;
constexpr std::uint32_t kPixelsPerMetre = 3780;
constexpr std::uint32_t kUnset = 0;

/// Each field takes the size of its type, low byte first.
template <class... Fields>
void Append(std::string& file, Fields... fields) {
    const auto append = [&file](std::uint32_t value, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            file += static_cast<char>(value >> (8 * i));
        }
    };
    (append(fields, sizeof(fields)), ...);
}

}  // namespace

std::string EncodeBmp(const Platform::Image& image) {
    // A 2 by 2 image takes 54 + 4 * 4 = 70 bytes.
    const auto fileBytes = static_cast<std::uint32_t>(kPixelOffset + image.pixels.size() * sizeof(Platform::Color));
    std::string file = "BM";
    file.reserve(fileBytes);
    // Append writes as many bytes as the argument's type has, so changing the type of a constant
    // shifts everything after it.
    Append(file, fileBytes, /*reserved*/ kUnset, kPixelOffset);
    Append(file, kInfoHeaderBytes, image.width, image.height, kPlanes, kBitsPerPixel, /*compression*/ kUnset,
           /*image size*/ kUnset, kPixelsPerMetre, kPixelsPerMetre, /*colours*/ kUnset, /*important colours*/ kUnset);
    // A positive height in the header means that the bottom row comes first. Rows of four-byte
    // pixels need no padding.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            Append(file, image.At(x, y));
        }
    }
    return file;
}

}  // namespace QuorFramework
