/*
 * Turns the bytes of an image file into an Image. DecodeImage hands DDS files to DecodeDds and the
 * rest to SDL_image, after putting a file header in front of a bare DIB. On the SDL_image path the
 * size is first read straight from the file's header and weighed against the file's length, so
 * that a tiny file can't make a decoder allocate a huge picture. The decoder then reads through a
 * Feed, which discards the result if bytes were missing, and ToImage copies what is left.
 */
#include "engine/platform/graphics/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/platform/graphics/Bytes.h"
#include "engine/platform/graphics/DdsFile.h"

namespace Platform {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr size_t kBmpFileHeaderSize = 14;
constexpr std::uint32_t kBmpCoreHeaderSize = 12;
constexpr std::uint32_t kBmpInfoHeaderSize = 40;
constexpr std::array<std::uint32_t, 3> kDibHeaderSizes{kBmpInfoHeaderSize, 108, 124};

struct Size {
    std::int64_t width = 0, height = 0;
};

Size PngSize(std::string_view file) {
    return {BigEndian(file, 16, 4), BigEndian(file, 20, 4)};
}

// The hex codes C0 to CF start a frame, except C4, C8 and CC, which mark tables or are reserved.
bool IsJpegFrameMarker(std::uint32_t marker) {
    return (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Hops from one marker segment to the next until a frame header turns up, so the frame of a
// thumbnail inside an earlier segment is passed over with that segment. If no frame is found, the
// size is empty and IsSaneSize refuses it.
Size JpegSize(std::string_view file) {
    constexpr char kMarkerStart = '\xFF';
    size_t at = file.find(kMarkerStart, 2);
    while (at != std::string_view::npos) {
        const std::uint32_t marker = BigEndian(file, at + 1, 1);
        if (IsJpegFrameMarker(marker)) {
            return {BigEndian(file, at + 7, 2), BigEndian(file, at + 5, 2)};
        }
        // A length counts its own two bytes but not the marker: with the marker at 20 and a length
        // of 16, the search resumes at 38. Codes without a length, and FF used as filling, move it
        // on by one byte.
        const bool hasLength = marker >= 0xC0 && marker != 0xFF && (marker < 0xD0 || marker > 0xD9);
        at = file.find(kMarkerStart, hasLength ? at + 2 + BigEndian(file, at + 2, 2) : at + 1);
    }
    return {};
}

Size BmpSize(std::string_view file) {
    if (LittleEndian(file, kBmpFileHeaderSize, 4) == kBmpCoreHeaderSize) {
        return {LittleEndian(file, 18, 2), LittleEndian(file, 20, 2)};
    }
    // The height is negative when the rows run from the top.
    const std::int64_t height = static_cast<std::int32_t>(LittleEndian(file, 22, 4));
    return {LittleEndian(file, 18, 4), std::abs(height)};
}

Size TgaSize(std::string_view file) {
    return {LittleEndian(file, 12, 2), LittleEndian(file, 14, 2)};
}

struct Format {
    std::string_view signature;
    Size (*readSize)(std::string_view file);
    SDL_Surface* (*load)(SDL_RWops* stream);
    int maxPixelsPerByte;  ///< What its compression can reach; a file that claims more is lying.
    bool readsAhead;       ///< Its decoder asks for whole blocks, whatever it needs.
};

/// TGA has no signature, so it comes last.
constexpr std::array<Format, 4> kFormats{{
    {"\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv, PngSize, IMG_LoadPNG_RW, 8 * 1032, false},
    {"\xFF\xD8", JpegSize, IMG_LoadJPG_RW, 1024, true},
    {"BM", BmpSize, IMG_LoadBMP_RW, 1024, false},
    {"", TgaSize, IMG_LoadTGA_RW, 64, false},
}};

/// Feeds a decoder and notices when it runs out of bytes. Left to themselves, most would make up the missing pixels.
class Feed {
public:
    Feed(std::string_view file, bool readsAhead) : m_file(file), m_readsAhead(readsAhead) {}

    /// Null if the decoder failed or ran out.
    Surface Decode(SDL_Surface* (*load)(SDL_RWops*)) {
        SDL_RWops stream{};
        stream.size = [](SDL_RWops* self) { return static_cast<Sint64>(Of(self).m_file.size()); };
        stream.seek = [](SDL_RWops* self, Sint64 offset, int whence) { return Of(self).Seek(offset, whence); };
        stream.read = [](SDL_RWops* self, void* target, size_t size, size_t count) {
            return size == 0 ? 0 : Of(self).Read(static_cast<char*>(target), size * count) / size;
        };
        stream.hidden.unknown.data1 = this;
        Surface surface(load(&stream), SDL_FreeSurface);
        if (m_ranOut) {
            surface.reset();
        }
        return surface;
    }

private:
    static Feed& Of(SDL_RWops* stream) { return *static_cast<Feed*>(stream->hidden.unknown.data1); }

    Sint64 Seek(Sint64 offset, int whence) {
        const auto end = static_cast<Sint64>(m_file.size());
        if (whence != RW_SEEK_SET) {
            offset += whence == RW_SEEK_CUR ? static_cast<Sint64>(m_position) : end;
        }
        // string_view::copy throws when its start lies past the end, so the position must stay
        // within the file.
        m_position = std::clamp<Sint64>(offset, 0, end);
        return static_cast<Sint64>(m_position);
    }

    size_t Read(char* target, size_t wanted) {
        const size_t given = m_file.copy(target, wanted, m_position);
        std::memset(target + given, 0, wanted - given);
        m_position += given;
        // A decoder that reads ahead may get a short last block; for it, only a read that yields
        // nothing counts as running out. With 100 bytes left and 4096 wanted, a JPEG goes on and a
        // PNG is refused.
        m_ranOut |= given < wanted && (given == 0 || !m_readsAhead);
        return given;
    }

    std::string_view m_file;
    bool m_readsAhead;
    size_t m_position = 0;
    bool m_ranOut = false;
};

std::optional<Image> ToImage(SDL_Surface& decoded) {
    const Surface surface(SDL_ConvertSurfaceFormat(&decoded, SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    if (!surface || !Image::IsSaneSize(surface->w, surface->h)) {
        return std::nullopt;
    }
    Image image(surface->w, surface->h);
    for (int y = 0; y < image.height; ++y) {
        // SDL may pad its rows, so they are copied one by one, a pitch apart.
        const char* row = static_cast<const char*>(surface->pixels) + y * surface->pitch;
        std::memcpy(&image.At(0, y), row, image.width * sizeof(Color));
    }
    return image;
}

std::optional<Image> DecodeWithSdl(std::string_view file) {
    const Format& format =
        *std::ranges::find_if(kFormats, [file](const Format& each) { return file.starts_with(each.signature); });
    const auto [width, height] = format.readSize(file);
    // For a 1000-byte TGA the limit is 64000 pixels: 320 by 200 passes, 321 by 200 doesn't. The
    // sanity check comes first and keeps the product small.
    if (!Image::IsSaneSize(width, height) || width * height > std::ssize(file) * format.maxPixelsPerByte) {
        return std::nullopt;
    }
    const Surface surface = Feed(file, format.readsAhead).Decode(format.load);
    return surface ? ToImage(*surface) : std::nullopt;
}

bool IsBareDib(std::string_view file) {
    return std::ranges::count(kDibHeaderSizes, LittleEndian(file, 0, 4)) > 0;
}

/// A DIB may lack the file header, whose one use is to say where the pixels start.
std::string WithBmpFileHeader(std::string_view dib) {
    constexpr std::uint32_t kBitFields = 3;
    constexpr size_t kPixelOffsetField = 10;
    const std::uint32_t headerSize = LittleEndian(dib, 0, 4);
    const std::uint32_t bitsPerPixel = LittleEndian(dib, 14, 2);
    // Only after the 40-byte header do the three masks stand apart; the longer headers contain
    // them.
    const std::uint32_t masks = headerSize == kBmpInfoHeaderSize && LittleEndian(dib, 16, 4) == kBitFields ? 3 : 0;
    std::uint32_t colors = LittleEndian(dib, 32, 4);
    if (colors == 0 && bitsPerPixel <= 8) {
        colors = 1U << bitsPerPixel;
    }
    // An 8-bit DIB with a 40-byte header and a colour count of 0 has 256 colours, so its pixels
    // start at 14 + 40 + 1024 = 1078.
    const size_t pixelOffset = kBmpFileHeaderSize + headerSize + (masks + colors) * sizeof(Color);

    std::string file = "BM";
    file.resize(kBmpFileHeaderSize);
    for (size_t i = 0; i < 4; ++i) {
        file[kPixelOffsetField + i] = static_cast<char>(pixelOffset >> (8 * i));
    }
    return file.append(dib);
}

}  // namespace

std::optional<Image> DecodeImage(std::string_view file) {
    if (file.starts_with(kDdsSignature)) {
        return DecodeDds(file);
    }
    return IsBareDib(file) ? DecodeWithSdl(WithBmpFileHeader(file)) : DecodeWithSdl(file);
}

}  // namespace Platform
