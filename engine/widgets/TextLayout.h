#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Orvane {

/// Cuts texts into pages that each fit a box. A page is one text, its lines joined by spaces: the font wraps it again.
struct TextLayout {
    float width;
    float height;
    float lineHeight;
    std::function<float(const std::string&)> measure;

    /// Keeps sentences whole where it can.
    std::vector<std::string> ExplodeText(const std::string& text) const;
    /// A word wider than the box gets a line of its own.
    std::vector<std::string> WrapSentence(const std::string& text) const;
};

}  // namespace Orvane
