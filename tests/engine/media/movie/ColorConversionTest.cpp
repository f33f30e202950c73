/*
 * Checks the conversion of planar YCbCr frames to texels against a plain formula worked out pixel
 * by pixel, and demands equality to the last bit. One test covers the range of colours, the other
 * the layouts of the chroma planes and the position of the picture within the frame.
 */
#include "engine/media/movie/ColorConversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using QuorFramework::FrameFormat;

Platform::Color Bt601(int y, int cb, int cr) {
    // Fixed point with 8 fractional bits, where 128 rounds to the nearest. A luma of 235 with
    // neutral chroma gives (298 * 219 + 128) >> 8 = 255.
    const auto channel = [y](int chroma) { return std::clamp((298 * (y - 16) + chroma + 128) >> 8, 0, 255); };
    return Platform::kBlack | channel(409 * (cr - 128)) << 16 | channel(-100 * (cb - 128) - 208 * (cr - 128)) << 8 |
           channel(516 * (cb - 128));
}

void ExpectExactPicture(const FrameFormat& format, const std::vector<std::uint8_t>& planes) {
    const auto [left, top, width, height] = format.picture;
    // The three spare texels in each row stay zero in the expected picture, so writing past the
    // width fails the comparison.
    const int pitch = width + 3;
    std::vector<Platform::Color> texels(pitch * height);
    ConvertPicture(format, planes.data(), texels.data(), pitch);

    std::vector<Platform::Color> expected(texels.size());
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            // Chroma is found from the position in the frame, not in the picture: with both shifts
            // 1, a picture at (3, 5) starts on sample (1, 2).
            const size_t cb =
                format.LumaBytes() + (y >> format.chromaShiftY) * format.ChromaWidth() + (x >> format.chromaShiftX);
            expected[(y - top) * pitch + x - left] =
                Bt601(planes[y * format.width + x], planes[cb], planes[cb + format.ChromaBytes()]);
        }
    }
    EXPECT_EQ(texels, expected);
}

TEST(ColorConversionTest, IsExactForEveryChromaPairAtTheExtremesOfLuma) {
    // Without subsampling there are 65536 chroma samples, just enough for each pair of Cb and Cr
    // once.
    const FrameFormat format{256, 256, 0, 0, {0, 0, 256, 256}};
    for (const int luma : {0, 16, 127, 235, 255}) {
        std::vector<std::uint8_t> planes(format.Bytes(), luma);
        for (size_t i = 0; i < format.ChromaBytes(); ++i) {
            planes[format.LumaBytes() + i] = i % 256;
            planes[format.LumaBytes() + format.ChromaBytes() + i] = i / 256;
        }
        ExpectExactPicture(format, planes);
    }
}

TEST(ColorConversionTest, FindsEachPixelsChromaAndLeavesThePaddingAlone) {
    std::minstd_rand random;
    for (const auto& [shiftX, shiftY] : {std::pair(1, 1), std::pair(1, 0), std::pair(0, 0)}) {
        for (const Platform::PixelRect picture : {Platform::PixelRect{0, 0, 96, 16}, {3, 5, 93, 11}, {8, 2, 1, 3}}) {
            const FrameFormat format{96, 16, shiftX, shiftY, picture};
            std::vector<std::uint8_t> planes(format.Bytes());
            // The reference keeps the generator moving on; a copy would fill each case from the
            // same state.
            std::ranges::generate(planes, std::ref(random));
            ExpectExactPicture(format, planes);
        }
    }
}

}  // namespace
