#pragma once

#include <cstdint>
#include <string_view>

namespace Platform {

/// A field of up to four bytes in a file's header. Bytes beyond the end read as 0.
constexpr std::uint32_t LittleEndian(std::string_view file, size_t offset, size_t size) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < size && offset + i < file.size(); ++i) {
        value |= std::uint32_t{static_cast<std::uint8_t>(file[offset + i])} << (8 * i);
    }
    return value;
}

constexpr std::uint32_t BigEndian(std::string_view file, size_t offset, size_t size) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < size; ++i) {
        value = (value << 8) | LittleEndian(file, offset + i, 1);
    }
    return value;
}

}  // namespace Platform
