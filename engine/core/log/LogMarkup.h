#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "engine/platform/desktop/SystemInfo.h"

/// The pieces of the HTML log. Its lines are counted when it is carried over, so their layout matters.
namespace Orvane::LogMarkup {

inline constexpr std::string_view kOpening =
    "<html>\n<head>\n<title>Game log</title></head>\n<body>\n\t\t<P><FONT face=\"Arial\" color=\"#999999\">\n"
    "\t\t\t<TABLE id=\"Table1\" cellSpacing=\"0\" cellPadding=\"0\" border=\"0\">\n\t\t\t\t<TBODY>\n";
inline constexpr std::string_view kClosingTags =
    "</TBODY></TABLE></FONT><FONT color=\"#999999\"></P></FONT></body></html>";

/// Stands once in each header.
inline constexpr std::string_view kRunMark = "Computername:";

std::string Header(const std::tm& time, const Platform::SystemInfo& system);

/// A coloured level label and the escaped text.
std::string Message(const std::string& level, const std::string& color, std::string_view text);

std::string Row(const std::tm& time, const std::string& html);

}  // namespace Orvane::LogMarkup
