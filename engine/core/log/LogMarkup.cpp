/*
 * Builds the HTML text that Log writes, and touches no file itself. A header is a chain of fixed
 * table rows made by the helpers here, while a log row wraps a message that Message has already
 * escaped. Since an earlier log is cut by counting its lines, the line breaks within these strings
 * must agree with the counts in Log.
 */
#include "engine/core/log/LogMarkup.h"

#include <array>

namespace Orvane::LogMarkup {
namespace {

constexpr size_t kRuleLength = 224;
constexpr const char* kNarrowCell = R"(<TD width="96" colSpan="2" height="1">)";
constexpr const char* kWideCell = R"(<TD colSpan="2" height="1">)";

// Works in one pass over the source, so the ampersands that it inserts are not escaped again.
std::string Escape(std::string_view text) {
    std::string html;
    for (const char character : text) {
        switch (character) {
            case '&':
                html += "&amp;";
                break;
            case '<':
                html += "&lt;";
                break;
            case '>':
                html += "&gt;";
                break;
            default:
                html += character;
        }
    }
    return html;
}

// A result that does not fit in 32 bytes with its terminator gives an empty string.
std::string FormatTime(const std::tm& time, const char* format) {
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), format, &time)};
}

// Leaves its cell open; the caller adds the closing tag.
std::string Rule(const std::string& height) {
    return R"(<TD colSpan="2" height=")" + height + R"("><FONT color="#999999" size="2">)" +
           std::string(kRuleLength, '-') + "</FONT>\n";
}

// The paragraph begins on the third line of the row, so the run mark lands two lines below the
// row's start, the distance that KeptRows steps back. The end indent holds no line break by
// default, so leaving it out keeps the count.
std::string HeaderRow(const std::string& cell, const std::string& paragraph, const std::string& endIndent = "\t\t\t") {
    return "\t\t\t<TR>\n\t\t\t\t" + cell + "\n\t\t\t\t\t<P>" + paragraph + "\n\t\t\t\t</TD>\n" + endIndent + "</TR>\n";
}

std::string Black(const std::string& text) {
    return R"(<FONT color="black" size="2">)" + Escape(text);
}

std::string Fact(const std::string& text) {
    return Black(text) + "</FONT></P>";
}

}  // namespace

std::string Header(const std::tm& time, const Platform::SystemInfo& system) {
    const std::string separator = "\t\t\t\t\t<TR>\n\t\t\t\t\t\t" + Rule("19") + "\t\t\t</TD></TR>\n";
    std::string html = separator;
    html += HeaderRow(kNarrowCell, "<STRONG>" + Black(FormatTime(time, "%d.%m.%Y, %H:%M")) + "</FONT></STRONG></P>");
    html += separator;
    html += HeaderRow(kNarrowCell, Fact(std::string(kRunMark) + " " + system.computerName));
    html += HeaderRow(kNarrowCell, Fact("OS: " + system.operatingSystem));
    html += HeaderRow(kNarrowCell, Fact("Language: " + system.language), "");
    html += HeaderRow(kNarrowCell, Fact("Processor: " + system.processor), "");
    html += HeaderRow(kNarrowCell, Fact("Video: " + system.video));
    html += HeaderRow(kWideCell, Fact("Memory status: " + system.memory + "\t\t\t\t\t"));
    return html + "\t\t\t<TR>\n\t\t\t\t" + Rule("17") + "\t\t\t\t</TD>\n\t\t\t</TR>\n";
}

std::string Message(const std::string& level, const std::string& color, std::string_view text) {
    return "\t\t<STRONG><FONT color=\"" + color + "\">" + level + ":</FONT>\n\t\t</STRONG></FONT>" + Escape(text);
}

// Puts the markup in as it stands, so plain text must go through Message first.
std::string Row(const std::tm& time, const std::string& html) {
    return "<TR>\n\t<TD width=\"12\" height=\"8\" valign=\"TOP\"><FONT color=\"#999999\" size=\"2\">\n" +
           FormatTime(time, "%H:%M:%S:  ") +
           "\t\t</FONT></TD>\t<TD width=\"1800\" height=\"8\"><FONT size=\"2\">\n\t<FONT color=\"black\" "
           "size=\"2\">\n" +
           html + "\t</FONT></TD>\n</TR>\n";
}

}  // namespace Orvane::LogMarkup
