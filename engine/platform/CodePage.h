#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// The game's texts are in code page 1251. What it has no code for, malformed UTF-8 included, is left out.
std::string Utf8ToCodePage(std::string_view utf8);

std::string CodePageToUtf8(std::string_view text);

}  // namespace Platform
