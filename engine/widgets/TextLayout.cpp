/*
 * Fills pages greedily on three levels: words into lines up to the width, lines into pages up to
 * the height, and sentences into a pending text until it would need a second page. Whether a text
 * fits is decided in one way throughout, by whether WrapSentence returns more than one page.
 */
#include "engine/widgets/TextLayout.h"

#include <span>
#include <utility>

#include "engine/core/base/Text.h"

namespace Orvane {
namespace {

std::string JoinWithSpaces(std::span<const std::string> pieces) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // The address tells the first piece, the only one without a space before it, even when a
        // later piece has the same text.
        joined += (&piece == pieces.data() ? "" : " ") + piece;
    }
    return joined;
}

std::vector<std::string> WrapLines(const TextLayout& layout, const std::string& text) {
    std::vector<std::string> lines;
    for (const std::string& word : SplitString(" ", text)) {
        // Strictly less: a line that would be exactly as wide as the box is broken. A word that
        // starts a line is not measured.
        if (!lines.empty() && layout.measure(lines.back() + ' ' + word) < layout.width) {
            lines.back() += ' ' + word;
        } else {
            lines.push_back(word);
        }
    }
    return lines;
}

/// As it stands when it fits one page; what is left of a long sentence may fill several.
void EmitPending(const TextLayout& layout, const std::string& pending, std::vector<std::string>& pages) {
    if (const auto parts = layout.WrapSentence(pending); parts.size() > 1) {
        pages.insert(pages.end(), parts.begin(), parts.end());
    } else {
        pages.push_back(pending);
    }
}

}  // namespace

std::vector<std::string> TextLayout::WrapSentence(const std::string& text) const {
    std::vector<std::string> pages;
    std::vector<std::string> page;
    for (std::string& line : WrapLines(*this, text)) {
        // Closes the page once its lines reach the height: at a height of 60 and a line height of
        // 20 the fourth line opens a new page.
        if (height <= static_cast<float>(page.size()) * lineHeight) {
            pages.push_back(JoinWithSpaces(std::exchange(page, {})));
        }
        page.push_back(std::move(line));
    }
    // Pushed even when empty, so there is at least one page and callers may use front().
    pages.push_back(JoinWithSpaces(page));
    return pages;
}

std::vector<std::string> TextLayout::ExplodeText(const std::string& text) const {
    std::vector<std::string> pages;
    std::string pending;
    for (const std::string& sentence : TokenizeString({".", "!", "?", "..."}, text)) {
        // A sentence that would overflow the pending text starts a new page instead, which keeps
        // it whole.
        if (!pending.empty() && WrapSentence(pending + sentence).size() > 1) {
            EmitPending(*this, std::exchange(pending, {}), pages);
        }
        pending += sentence;
        // More than one part here means that the sentence is too long for a page by itself. Its
        // first page is done, and the rest stays pending so that the next sentence can join it.
        if (const auto parts = WrapSentence(pending); parts.size() > 1) {
            pages.push_back(parts.front());
            pending = JoinWithSpaces(std::span(parts).subspan(1));
        }
    }
    if (!pending.empty()) {
        const auto rest = WrapSentence(pending);
        pages.insert(pages.end(), rest.begin(), rest.end());
    }
    return pages;
}

}  // namespace Orvane
