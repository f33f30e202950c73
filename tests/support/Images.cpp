/*
 * Paints a picture in memory and encodes it as the bytes of an image file. Each public function
 * hands Encode a pixel format and a function that saves such a surface, and the versions for one
 * colour first wrap it in a painter.
 */
#include "tests/support/Images.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>

#include "engine/platform/graphics/Image.h"

namespace Testing {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::string Encode(int width, int height, const Painter& paint, SDL_PixelFormatEnum format,
                   int (*save)(SDL_Surface*, SDL_RWops*)) {
    Platform::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.At(x, y) = paint(x, y);
        }
    }
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, format), SDL_FreeSurface);
    // The two pitches differ: the image's rows are packed, while SDL pads those of a surface to 4
    // bytes, so that 3 pixels of 24 bits take 12 bytes and not 9.
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), width * 4, format, surface->pixels,
                      surface->pitch);

    constexpr size_t kRoomForHeaders = 4096;
    // A memory stream cannot grow, so the room is set beforehand: 10 by 10 pixels get 100 * 8 +
    // 4096 = 4896 bytes.
    std::string file(image.pixels.size() * 8 + kRoomForHeaders, '\0');
    SDL_RWops* stream = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    const bool saved = save(surface.get(), stream) == 0;
    // The position after saving is the file's length. It can still be asked for because the save
    // functions are told not to close the stream.
    file.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    if (!saved) {
        throw std::runtime_error(SDL_GetError());
    }
    return file;
}

Painter Flat(Platform::Color color) {
    return [color](int, int) { return color; };
}

}  // namespace

std::string MakePng(int width, int height, const Painter& paint) {
    return Encode(width, height, paint, SDL_PIXELFORMAT_RGBA32,
                  [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string MakePng(int width, int height, Platform::Color color) {
    return MakePng(width, height, Flat(color));
}

std::string MakeJpeg(int width, int height, const Painter& paint) {
    return Encode(width, height, paint, SDL_PIXELFORMAT_RGB24,
                  [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SaveJPG_RW(surface, stream, 0, 100); });
}

std::string MakeJpeg(int width, int height, Platform::Color color) {
    return MakeJpeg(width, height, Flat(color));
}

std::string MakeBmp(int width, int height, const Painter& paint) {
    return Encode(width, height, paint, SDL_PIXELFORMAT_BGR24,
                  [](SDL_Surface* surface, SDL_RWops* stream) { return SDL_SaveBMP_RW(surface, stream, 0); });
}

}  // namespace Testing
