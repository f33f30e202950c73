/*
 * Helpers that trim, split and convert text independently of the global locale where numbers are
 * read or written with a decimal point. They keep no state, and malformed numbers yield a value
 * instead of an error.
 */
#include "engine/core/base/Text.h"

#include <algorithm>
#include <array>
#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/trim.hpp>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace Orvane {
namespace {

constexpr std::string_view kHexPrefix = "0x";
constexpr int kStreamPrecision = 6;
constexpr float kRadiansPerDegree = 0.017453292f;

// Needs lower case: an upper-case letter would count as 0, so HexStringToInt lowers its text
// first.
unsigned HexDigit(char lowerCase) {
    if (lowerCase >= 'a' && lowerCase <= 'z') {
        return std::min(lowerCase, 'f') - 'a' + 10;
    }
    return lowerCase >= '0' && lowerCase <= '9' ? lowerCase - '0' : 0;
}

/// 0 when the text starts with none of them.
size_t LongestPrefix(const std::vector<std::string>& candidates, std::string_view text) {
    size_t longest = 0;
    for (const std::string& candidate : candidates) {
        if (text.starts_with(candidate)) {
            longest = std::max(longest, candidate.size());
        }
    }
    return longest;
}

}  // namespace

std::string Trim(std::string_view text) {
    return boost::algorithm::trim_copy_if(std::string(text), boost::algorithm::is_any_of(kWhiteSpace));
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& character : lower) {
        if (character >= 'A' && character <= 'Z') {
            character += 'a' - 'A';
        }
    }
    return lower;
}

std::vector<std::string> SplitString(std::string_view delimiters, std::string_view text) {
    std::vector<std::string> pieces;
    // Splitting "a,,b," at commas gives "a", "b" and a last empty piece; an empty text gives one
    // empty piece.
    for (size_t end = 0; (end = text.find_first_of(delimiters)) != std::string_view::npos;) {
        if (end > 0) {
            pieces.emplace_back(text.substr(0, end));
        }
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> TokenizeString(const std::vector<std::string>& separators, std::string_view text) {
    if (separators.empty()) {
        return {};
    }
    const std::string trimmed = Trim(text);
    std::string_view rest = trimmed;
    std::vector<std::string> pieces;
    while (!rest.empty()) {
        size_t end = 0;
        // With the separators ">" and ">>", the text "a>>b" is cut into "a>>" and "b". An empty
        // separator has length 0 and so never cuts.
        while (end < rest.size() && LongestPrefix(separators, rest.substr(end)) == 0) {
            ++end;
        }
        // Adds nothing when the text ran out before a separator. Either the scan or the separator
        // has moved the end by then, so each pass consumes something and the loop terminates.
        end += LongestPrefix(separators, rest.substr(end));
        pieces.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end);
    }
    return pieces;
}

int HexStringToInt(std::string_view digits) {
    // Unsigned, so that eight digits fit and longer input wraps, keeping the lowest 32 bits. "1g"
    // gives 16 + 15 = 31.
    unsigned value = 0;
    for (const char digit : ToLower(digits)) {
        value = value * 16 + HexDigit(digit);
    }
    return static_cast<int>(value);
}

std::string IntToHexString(unsigned value) {
    std::array<char, sizeof "0x00000000"> text{};
    std::snprintf(text.data(), text.size(), "0x%08X", value);
    return text.data();
}

Platform::Color ParseColor(std::string_view text) {
    // The prefix is case-sensitive: "0XFF" takes the decimal path, which stops at the X and gives
    // 0.
    if (text.starts_with(kHexPrefix)) {
        return static_cast<Platform::Color>(HexStringToInt(text.substr(kHexPrefix.size())));
    }
    // A 64-bit parse, because a colour with its top bit set, such as 4294967295, exceeds a signed
    // 32-bit number.
    return static_cast<Platform::Color>(std::strtoll(std::string(text).c_str(), nullptr, 10));
}

std::string FloatToString(float value) {
    std::array<char, 16> text{};
    char* const begin = text.data();
    // Six significant digits make 1234567 into "1.23457e+06"; even a sign and a two-digit exponent
    // fit the buffer. to_chars writes no terminator, hence the pair of pointers.
    return {begin, std::to_chars(begin, begin + text.size(), value, std::chars_format::general, kStreamPrecision).ptr};
}

float ParseAngle(std::string_view text) {
    std::istringstream stream{std::string(text)};
    // A global locale with a decimal comma would otherwise change how "1.5" is read.
    stream.imbue(std::locale::classic());
    float number = 0;
    stream >> number;
    // The final "d" must be the only one: "180d" gives about 3.14159, while "180dd" is not taken
    // as degrees.
    const bool inDegrees = text.ends_with('d') && text.find('d') == text.size() - 1;
    return inDegrees ? number * kRadiansPerDegree : number;
}

}  // namespace Orvane
