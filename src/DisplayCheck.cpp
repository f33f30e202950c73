/*
 * Decides whether the desktop can show the game at a given size, and tells the player if it
 * cannot. CheckDisplayMode looks at the orientation before it searches the modes, and stops at the
 * first failure, so one message at most appears. The desktop is reached through the functions in
 * Display, which a caller may replace.
 */
#include "src/DisplayCheck.h"

#include <algorithm>

namespace {

constexpr int kBitsPerPixel = 32;

}  // namespace

bool IsPortraitDisplay(const Display& display) {
    const Platform::ScreenSize size = display.getSize();
    // A square screen, say 1024 x 1024, does not count as portrait.
    return size.width < size.height;
}

bool HasDisplayMode(int width, int height, const Display& display) {
    const auto modes = display.getModes();
    // An empty list of modes gives false.
    return std::find(modes.begin(), modes.end(), Platform::DisplayMode{width, height, kBitsPerPixel}) != modes.end();
}

bool CheckDisplayMode(int width, int height, const Display& display) {
    if (IsPortraitDisplay(display)) {
        display.showMessage("The game cannot be run in Portrait mode.", "Portrait Mode", Platform::MessageKind::Error);
        return false;
    }
    if (!HasDisplayMode(width, height, display)) {
        const std::string size = std::to_string(width) + " x " + std::to_string(height);
        display.showMessage("The application requires screen resolution " + size + ".", "Initialization fail.",
                            Platform::MessageKind::Error);
        return false;
    }
    return true;
}
