/*
 * Converts pixels between the window and the game's screen, both ways through the rectangle that
 * Picture works out from the current sizes.
 */
#include "engine/platform/window/Viewport.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Numbers.h"

namespace Platform {
namespace {

/// Maps the middle of a pixel from one length to another.
int Rescale(double pixel, int from, int to) {
    // Floor, unlike a cast, keeps what lies before the start negative: at half size, pixel -1
    // gives -0.25 and so -1, not 0.
    return ToInt(std::floor((pixel + 0.5) * to / from));
}

}  // namespace

PixelRect Viewport::Picture() const {
    // The smaller ratio lets both sides fit: 640 by 480 in 1920 by 1080 scales by 2.25 to 1440 by
    // 1080, with bars of 240 left and right.
    const double scale =
        std::min(static_cast<double>(windowWidth) / screenWidth, static_cast<double>(windowHeight) / screenHeight);
    // At least 1, since ToScreen divides by the width and height.
    const int width = std::max(ToInt(std::round(screenWidth * scale)), 1);
    const int height = std::max(ToInt(std::round(screenHeight * scale)), 1);
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

Pixel Viewport::ToScreen(Pixel inWindow) const {
    const PixelRect picture = Picture();
    const int x = Rescale(inWindow.x - picture.x, picture.width, screenWidth);
    const int y = Rescale(inWindow.y - picture.y, picture.height, screenHeight);
    if (inWindow.x < 0 || inWindow.x >= windowWidth || inWindow.y < 0 || inWindow.y >= windowHeight) {
        return {x, y};
    }
    return {std::clamp(x, 0, screenWidth - 1), std::clamp(y, 0, screenHeight - 1)};
}

Pixel Viewport::ToWindow(float x, float y) const {
    const PixelRect picture = Picture();
    return {picture.x + Rescale(Clamp(x, 0, screenWidth - 1), screenWidth, picture.width),
            picture.y + Rescale(Clamp(y, 0, screenHeight - 1), screenHeight, picture.height)};
}

}  // namespace Platform
