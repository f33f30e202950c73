#pragma once

#include <algorithm>
#include <string_view>

namespace QuorFramework {

/// An empty text has one line, and a final line feed starts another.
inline int CountTextLines(std::string_view text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace QuorFramework
