#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Color.h"

namespace Orvane {

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

/// Without the white space at both ends.
std::string Trim(std::string_view text);

/// Changes ASCII letters only.
std::string ToLower(std::string_view text);

/// The pieces between any of the delimiter characters. Empty ones are dropped, except the last.
std::vector<std::string> SplitString(std::string_view delimiters, std::string_view text);

/// The trimmed text, cut after each separator. Of several that start at one place the longest counts.
std::vector<std::string> TokenizeString(const std::vector<std::string>& separators, std::string_view text);

/// Takes digits without a prefix. A letter beyond "f" counts as 15, anything else as 0.
int HexStringToInt(std::string_view digits);

/// "0x" and eight upper-case digits.
std::string IntToHexString(unsigned value);

/// Hexadecimal after "0x", else decimal; 0 for a text that is neither.
Platform::Color ParseColor(std::string_view text);

/// As a standard stream writes it in the C locale.
std::string FloatToString(float value);

/// The number that the text begins with, or 0. A final "d" marks degrees, which come back as radians.
float ParseAngle(std::string_view text);

}  // namespace Orvane
