#include "tests/support/Fonts.h"

#include <sstream>

#include "tests/support/Images.h"

namespace Testing {

void WriteBlockFont(const Sandbox& sandbox, const std::string& path) {
    // Both blocks have a margin of their own colour, so that scaled glyphs do not blend with what lies beside them.
    constexpr int kCellWidth = kBlockGlyphWidth + 2;
    const std::filesystem::path image = std::filesystem::path(path).replace_extension(".png");
    sandbox.Write(image, MakePng(2 * kCellWidth, kBlockGlyphHeight + 2,
                                 [](int x, int /*y*/) { return x < kCellWidth ? Platform::kWhite : 0; }));

    std::ostringstream description;
    description << "[HGEFONT]\nBitmap=" << image.filename().string() << '\n';
    for (int code = ' '; code <= 0xFF; ++code) {
        description << "Char=" << std::hex << code << std::dec << ',' << (code == ' ' ? kCellWidth + 1 : 1) << ",1,"
                    << kBlockGlyphWidth << ',' << kBlockGlyphHeight << ",0,0\n";
    }
    sandbox.Write(path, description.str());
}

}  // namespace Testing
