#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Larger files are absurd for anything that the program reads whole.
constexpr size_t kMaxFileBytes = size_t{512} << 20;

/// Nothing for what is not a regular file, cannot be read or is larger than the limit; errno then says why, EFBIG for
/// a file that is too large.
std::optional<std::string> ReadFile(const std::filesystem::path& path, size_t maxBytes = kMaxFileBytes);

/// Why a file could not be read, for a log row: "is larger than N bytes" for EFBIG, else "cannot be read: reason".
std::string DescribeReadError(int error, size_t maxBytes);

/// The lines of a text without their LF or CR LF. A final line end starts no further line.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace Platform
