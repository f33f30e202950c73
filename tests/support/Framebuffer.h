#pragma once

#include <filesystem>

namespace Testing {

/// An average colour, each channel 0 to 255.
struct Shade {
    int red = 0, green = 0, blue = 0;

    /// No channel differs by more than the tolerance.
    bool IsNear(const Shade& other, int tolerance) const;
};

/// The mean colour of a rectangle of what an X server shows, read from the XWD file that `Xvfb -fbdir` keeps.
/// A file that is missing or not of 32-bit pixels gives black.
Shade MeanShade(const std::filesystem::path& framebuffer, int x, int y, int width, int height);

}  // namespace Testing
