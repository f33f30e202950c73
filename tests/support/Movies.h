#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Testing {

struct YCbCr {
    std::uint8_t y = 0, cb = 128, cr = 128;
};

struct MovieRecipe {
    enum class Chroma { Yuv420, Yuv422, Yuv444 };

    /// Of the picture. The frame around it is rounded up to a multiple of 16, and painted too.
    int width = 64, height = 48;
    int left = 0, top = 0;
    Chroma chroma = Chroma::Yuv420;
    int framesPerSecond = 25;
    int pictures = 10;
    /// How many repeated frames follow each picture; less than 64.
    int repeats = 0;
    /// From 0 to 63. Even at the best, flat colours may come back a step or two off.
    int quality = 63;
    /// Interleaves a stream that is not Theora, and that begins first.
    bool secondStream = false;
    /// Counted from the picture's top left. By default, a grey that grows lighter from picture to picture.
    std::function<YCbCr(int picture, int x, int y)> paint = [](int picture, int /*x*/, int /*y*/) {
        return YCbCr{static_cast<std::uint8_t>(32 + picture % 25 * 8)};
    };
    /// May change a packet before it gets its checksum. The first three are the headers.
    std::function<void(int number, std::string& packet)> tamper = nullptr;
};

/// The bytes of an Ogg Theora file, with each packet on pages of its own.
std::string MakeMovie(const MovieRecipe& recipe = {});

}  // namespace Testing
