/*
 * Decodes the first image of a DDS file into packed ARGB pixels. DecodeDds checks the header's
 * length and the picture's size, then one format flag sends the file to DecodeBlocks, which leaves
 * decompression to squish, or to DecodePlain, which extracts each channel with the masks in the
 * header. Both check that the pixel data is complete before they create the image, and return
 * nothing if it is not.
 */
#include "engine/platform/graphics/DdsFile.h"

#include <squish.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "engine/platform/graphics/Bytes.h"

namespace Platform {
namespace {

// The four bytes of the signature and the 124 of the header; the pixels follow.
constexpr size_t kHeaderSize = 128;

/// Where each field of the header lies.
enum class Field : size_t {
    // Offsets count from the start of the file, signature included.
    Height = 12,
    Width = 16,
    FormatFlags = 80,
    Compression = 84,
    BitsPerPixel = 88,
    RedMask = 92,
    GreenMask = 96,
    BlueMask = 100,
    AlphaMask = 104,
};

/// Format flags.
constexpr std::uint32_t kHasAlpha = 0x1 | 0x2;
constexpr std::uint32_t kCompressed = 0x4;
constexpr std::uint32_t kLuminance = 0x20000;

struct Compression {
    std::string_view name;
    int squishFlag;
};

constexpr std::array<Compression, 3> kCompressions{{
    {"DXT1", squish::kDxt1},
    {"DXT3", squish::kDxt3},
    {"DXT5", squish::kDxt5},
}};

std::uint32_t Read(std::string_view file, Field field) {
    return LittleEndian(file, static_cast<size_t>(field), 4);
}

constexpr Color Pack(Color alpha, Color red, Color green, Color blue) {
    return (alpha << 24) | (red << 16) | (green << 8) | blue;
}

/// The bits under the mask, stretched to 0..255.
Color Channel(std::uint32_t pixel, std::uint32_t mask, Color absent = 0) {
    // Dividing by the mask itself makes a shift needless, and adding half of it rounds to nearest.
    // Under the mask 0x1F a value of 16 becomes (16 * 255 + 15) / 31 = 132, and 31 becomes 255.
    // The product needs 64 bits, as a mask may reach the top of the pixel.
    return mask ? static_cast<Color>((std::uint64_t{pixel & mask} * 255 + mask / 2) / mask) : absent;
}

std::optional<Image> DecodeBlocks(std::string_view file, int width, int height) {
    const std::string_view name = file.substr(static_cast<size_t>(Field::Compression), 4);
    const auto* compression = std::ranges::find(kCompressions, name, &Compression::name);
    const std::string_view blocks = file.substr(kHeaderSize);
    // The decompressor is given no length, so too short a file must be turned away first.
    if (compression == kCompressions.end() ||
        std::ssize(blocks) < squish::GetStorageRequirements(width, height, compression->squishFlag)) {
        return std::nullopt;
    }
    Image image(width, height);
    squish::DecompressImage(reinterpret_cast<squish::u8*>(image.pixels.data()), width, height, blocks.data(),
                            compression->squishFlag);
    // squish writes the bytes red, green, blue, alpha, so each pixel is repacked in place into the
    // order of Color.
    for (Color& pixel : image.pixels) {
        const auto [red, green, blue, alpha] = std::bit_cast<std::array<std::uint8_t, 4>>(pixel);
        pixel = Pack(alpha, red, green, blue);
    }
    return image;
}

std::optional<Image> DecodePlain(std::string_view file, int width, int height) {
    const size_t pixelSize = Read(file, Field::BitsPerPixel) / 8;
    // Pixels take one to four bytes and rows follow each other without padding: 4 by 2 pixels of
    // 24 bits need 128 + 3 * 4 * 2 = 152 bytes.
    if (pixelSize == 0 || pixelSize > sizeof(Color) || file.size() < kHeaderSize + pixelSize * width * height) {
        return std::nullopt;
    }
    const std::uint32_t flags = Read(file, Field::FormatFlags);
    const std::uint32_t red = Read(file, Field::RedMask);
    // A luminance file describes its one channel by the red mask; using it three times gives grey.
    const std::uint32_t green = (flags & kLuminance) ? red : Read(file, Field::GreenMask);
    const std::uint32_t blue = (flags & kLuminance) ? red : Read(file, Field::BlueMask);
    const std::uint32_t alpha = (flags & kHasAlpha) ? Read(file, Field::AlphaMask) : 0;

    Image image(width, height);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint32_t bits = LittleEndian(file, kHeaderSize + i * pixelSize, pixelSize);
        // Without an alpha mask a pixel is opaque, while a colour without a mask is 0.
        image.pixels[i] =
            Pack(Channel(bits, alpha, 255), Channel(bits, red), Channel(bits, green), Channel(bits, blue));
    }
    return image;
}

}  // namespace

std::optional<Image> DecodeDds(std::string_view file) {
    // Reading before the length check is harmless, since bytes beyond the end read as 0. The
    // decoders do need the check: substr throws if it starts beyond the end.
    const std::uint32_t width = Read(file, Field::Width);
    const std::uint32_t height = Read(file, Field::Height);
    if (file.size() < kHeaderSize || !Image::IsSaneSize(width, height)) {
        return std::nullopt;
    }
    const auto decode = (Read(file, Field::FormatFlags) & kCompressed) ? DecodeBlocks : DecodePlain;
    return decode(file, static_cast<int>(width), static_cast<int>(height));
}

}  // namespace Platform
