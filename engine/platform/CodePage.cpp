/*
 * Converts between UTF-8 and a single-byte code page through one table of 128 characters, indexed
 * by code minus 0x80. ASCII passes through unchanged both ways. One direction searches the table
 * for a whole character, the other indexes it.
 */
#include "engine/platform/CodePage.h"

#include <algorithm>
#include <array>

namespace Platform {
namespace {

constexpr unsigned kFirstExtendedCode = 0x80;

/// The characters of the codes from 0x80 on. The one code that has none, 0x98, stands for a control character.
constexpr std::u8string_view kExtendedCharacters =
    u8"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\u0098™љ›њќћџ\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї"
    u8"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя";

bool IsAscii(char byte) {
    return static_cast<unsigned char>(byte) < kFirstExtendedCode;
}

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

/// Takes the bytes of the first character off a UTF-8 text that is not empty.
std::string_view TakeCharacter(std::string_view& utf8) {
    // At least one byte is always taken, even a stray or broken one, so loops over a text come to
    // an end.
    size_t length = 1;
    while (!IsAscii(utf8[0]) && length < utf8.size() && IsContinuation(utf8[length])) {
        ++length;
    }
    const std::string_view character = utf8.substr(0, length);
    utf8.remove_prefix(length);
    return character;
}

const auto& ExtendedCharacters() {
    // Built on first use. The views point into the constant above, which must hold at least 128
    // characters, or TakeCharacter would be given an empty text.
    static const auto characters = [] {
        std::string_view rest(reinterpret_cast<const char*>(kExtendedCharacters.data()), kExtendedCharacters.size());
        std::array<std::string_view, 128> table;
        std::ranges::generate(table, [&rest] { return TakeCharacter(rest); });
        return table;
    }();
    return characters;
}

}  // namespace

std::string Utf8ToCodePage(std::string_view utf8) {
    const auto& extended = ExtendedCharacters();
    std::string text;
    while (!utf8.empty()) {
        const std::string_view character = TakeCharacter(utf8);
        if (IsAscii(character[0])) {
            text += character;
        } else if (const auto match = std::ranges::find(extended, character); match != extended.end()) {
            // The letter А stands at index 64, so it becomes 0x80 + 64 = 0xC0. A character without
            // a match adds nothing.
            text += static_cast<char>(kFirstExtendedCode + (match - extended.begin()));
        }
    }
    return text;
}

std::string CodePageToUtf8(std::string_view text) {
    std::string utf8;
    for (const char code : text) {
        if (IsAscii(code)) {
            utf8 += code;
        } else {
            // The cast keeps a signed char from giving a huge index: 0xFF must lead to 127, the
            // last entry.
            utf8 += ExtendedCharacters()[static_cast<unsigned char>(code) - kFirstExtendedCode];
        }
    }
    return utf8;
}

}  // namespace Platform
