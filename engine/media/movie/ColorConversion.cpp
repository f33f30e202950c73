#include "engine/media/movie/ColorConversion.h"

#include <algorithm>
#include <array>

// The loops here are shaped for the vectoriser, which the build turns on for this file. Measure after any change.
#ifdef __x86_64__
#define WITH_WIDE_VECTORS [[gnu::target_clones("avx2", "default")]]
#else
#define WITH_WIDE_VECTORS
#endif

namespace QuorFramework {
namespace {

using Row = std::array<std::uint8_t, FrameFormat::kMaxSide>;

constexpr int kBlackLuma = 16;
constexpr int kGreyChroma = 128;
constexpr int kHalf = 128;
constexpr std::uint16_t kOpaque = 0xFF00;

/// whole + fraction / 256, rounded and held to a byte.
[[gnu::always_inline]] inline std::uint16_t Channel(int whole, int fraction) {
    const auto value = static_cast<std::int16_t>(whole + (static_cast<std::int16_t>(fraction + kHalf) >> 8));
    return std::min<std::int16_t>(std::max<std::int16_t>(value, 0), UINT8_MAX);
}

/// In 256ths, R = 298 y + 409 v, G = 298 y - 100 u - 208 v and B = 298 y + 516 u. With the multiples of 256 taken
/// out of these factors every sum fits 16 bits, so a vector holds twice as many.
WITH_WIDE_VECTORS void ConvertRow(const std::uint8_t* luma, const std::uint8_t* cb, const std::uint8_t* cr,
                                  Platform::Color* __restrict texels, int count) {
    for (int i = 0; i < count; ++i) {
        const int y = luma[i] - kBlackLuma;
        const int u = cb[i] - kGreyChroma;
        const int v = cr[i] - kGreyChroma;
        const std::uint16_t alphaRed = kOpaque | Channel(y + 2 * v, 42 * y - 103 * v);
        const std::uint16_t greenBlue =
            Channel(y - v, 42 * y - 100 * u + 48 * v) << 8 | Channel(y + 2 * u, 42 * y + 4 * u);
        texels[i] = Platform::Color{alphaRed} << 16 | greenBlue;
    }
}

WITH_WIDE_VECTORS void DoubleSamples(const std::uint8_t* samples, std::uint8_t* __restrict doubled, int count) {
    for (int i = 0; i < count; ++i) {
        doubled[2 * i] = doubled[2 * i + 1] = samples[i];
    }
}

/// A row of a chroma plane with one sample for each pixel, made in `room` if the plane has fewer.
const std::uint8_t* FullChromaRow(const FrameFormat& format, const std::uint8_t* plane, int row, Row& room) {
    const std::uint8_t* samples = plane + (row >> format.chromaShiftY) * format.ChromaWidth();
    if (format.chromaShiftX == 0) {
        return samples;
    }
    DoubleSamples(samples, room.data(), format.ChromaWidth());
    return room.data();
}

}  // namespace

void ConvertPicture(const FrameFormat& format, const std::uint8_t* planes, Platform::Color* texels, int pitch) {
    const auto [left, top, width, height] = format.picture;
    const std::uint8_t* cbPlane = planes + format.LumaBytes();
    const std::uint8_t* crPlane = cbPlane + format.ChromaBytes();
    Row cbRoom, crRoom;
    const std::uint8_t *cb = nullptr, *cr = nullptr;
    for (int row = top; row < top + height; ++row) {
        if (row == top || format.chromaShiftY == 0 || row % 2 == 0) {
            cb = FullChromaRow(format, cbPlane, row, cbRoom) + left;
            cr = FullChromaRow(format, crPlane, row, crRoom) + left;
        }
        ConvertRow(planes + row * format.width + left, cb, cr, texels + (row - top) * pitch, width);
    }
}

}  // namespace QuorFramework
