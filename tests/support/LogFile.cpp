/*
 * Finds the messages of one level in an HTML log by the exact markup around them, and turns them
 * back into plain text.
 */
#include "tests/support/LogFile.h"

#include <utility>

#include "engine/platform/files/Files.h"

namespace Testing {
namespace {

std::string Unescaped(std::string text) {
    using Entity = std::pair<std::string_view, const char*>;
    // The ampersand comes last, or an escaped "&amp;lt;" would end as "<" instead of "&lt;".
    for (const auto& [entity, character] : {Entity{"&lt;", "<"}, Entity{"&gt;", ">"}, Entity{"&amp;", "&"}}) {
        for (size_t at = 0; (at = text.find(entity, at)) != std::string::npos; ++at) {
            text.replace(at, entity.size(), character);
        }
    }
    return text;
}

}  // namespace

std::vector<std::string> ReadLogRows(const std::filesystem::path& file, const std::string& level) {
    const std::string html = Platform::ReadFile(file).value_or("");
    const std::string label = ">" + level + ":</FONT>\n\t\t</STRONG></FONT>";
    std::vector<std::string> rows;
    for (size_t at = 0; (at = html.find(label, at)) != std::string::npos;) {
        at += label.size();
        // Searching from the end of the label pairs each message with its own closing tags.
        rows.push_back(Unescaped(html.substr(at, html.find("\t</FONT></TD>", at) - at)));
    }
    return rows;
}

}  // namespace Testing
