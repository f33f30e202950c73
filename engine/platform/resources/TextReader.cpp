/*
 * Reads a text piece by piece by shortening m_rest from the front. Whatever is passed goes through
 * Take, which also counts line ends, so m_line stays right. Callers use Next to get to the next
 * content, which fixes the line that Complain reports, and then read tokens and values from there.
 */
#include "engine/platform/resources/TextReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/platform/HGE.h"

namespace Platform {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kWordEnds = " \t\r\n;,=|{}\"";
constexpr double kLargestNumber = 1e6;
constexpr int kMaxComplaints = 50;

template <class T, class... Base>
bool ParseWhole(std::string_view word, T& number, Base... base) {
    const char* end = word.data() + word.size();
    // The whole word must be used up: "12px" is refused, as is a number too large for its type.
    const std::from_chars_result result = std::from_chars(word.data(), end, number, base...);
    return result.ec == std::errc{} && result.ptr == end;
}

template <class T>
bool ParseDecimal(std::string_view word, T& number) {
    // A comparison with NaN is false, so this test refuses it too.
    return ParseWhole(word, number) && std::abs(static_cast<double>(number)) <= kLargestNumber;
}

}  // namespace

TextReader::TextReader(std::string_view text, std::string fileName) : m_rest(text), m_fileName(std::move(fileName)) {
    Accept(kByteOrderMark);
}

bool TextReader::Next() {
    while (!AtEnd() && AtLineEnd()) {
        SkipLine();
        // Takes the line end that SkipLine leaves, or nothing at the end of the text.
        Take(1);
    }
    m_entryLine = m_line;
    return !AtEnd();
}

bool TextReader::AtLineEnd() {
    SkipBlanks();
    return AtEnd() || m_rest.front() == '\n' || m_rest.front() == ';';
}

void TextReader::SkipLine(std::string_view stops) {
    while (!AtLineEnd()) {
        if (stops.find(m_rest.front()) != std::string_view::npos) {
            return;
        }
        Take(1);
    }
    Take(m_rest.find('\n'));
}

bool TextReader::Accept(std::string_view token) {
    SkipBlanks();
    // Only the beginning is compared, so a token may be the start of a longer word.
    if (!m_rest.starts_with(token)) {
        return false;
    }
    Take(token.size());
    return true;
}

std::string_view TextReader::Word() {
    SkipBlanks();
    return Take(m_rest.find_first_of(kWordEnds));
}

std::string_view TextReader::RestOfLine() {
    SkipBlanks();
    const std::string_view rest = Take(m_rest.find_first_of(";\n"));
    // Where nothing but blanks is left, npos + 1 wraps to 0 and the result is empty.
    return rest.substr(0, rest.find_last_not_of(kBlanks) + 1);
}

bool TextReader::ReadCharacter(unsigned& code) {
    SkipBlanks();
    // The middle character is not examined, so a quote or a semicolon can stand there too.
    if (m_rest.size() < 3 || m_rest[0] != '"' || m_rest[2] != '"') {
        return false;
    }
    // Without the cast, characters above 127 could come out as huge codes where char is signed.
    code = static_cast<unsigned char>(Take(3)[1]);
    return true;
}

bool TextReader::ReadQuoted(std::string& text) {
    if (!Accept("\"")) {
        return false;
    }
    text.clear();
    while (!AtEnd()) {
        const char character = Take(1).front();
        if (character == '"') {
            return true;
        }
        // A backslash before any other character is kept as it is. Carriage returns are dropped,
        // so a text with Windows line ends gives plain "\n".
        if (character == '\\' && m_rest.starts_with('n')) {
            Take(1);
            text += '\n';
        } else if (character == '\\' && (m_rest.starts_with('"') || m_rest.starts_with('\\'))) {
            text += Take(1);
        } else if (character != '\r') {
            text += character;
        }
    }
    return false;
}

bool TextReader::Read(float& number) {
    return ParseDecimal(Word(), number);
}

bool TextReader::Read(int& number) {
    return ParseDecimal(Word(), number);
}

bool TextReader::Read(unsigned& number) {
    // The prefix is optional and has to be taken here, as from_chars does not accept it.
    Accept("0x");
    return ParseWhole(Word(), number, 16);
}

bool TextReader::Read(std::string& text) {
    if (!Accept("\"")) {
        text = Word();
        return !text.empty();
    }
    // Stops at the line end, so a missing quote cannot swallow the following lines. Unlike a bare
    // word, a quoted name may be empty.
    text = Take(m_rest.find_first_of("\"\n"));
    return Accept("\"");
}

void TextReader::Complain(std::string_view problem) {
    if (++m_complaints <= kMaxComplaints) {
        hgeRef()->System_Log(m_fileName + ", line " + std::to_string(m_entryLine) + ": " + std::string(problem));
    }
}

std::string_view TextReader::Take(size_t count) {
    // substr cuts the count to what is left, so callers can pass the npos of a failed search to
    // take everything.
    const std::string_view taken = m_rest.substr(0, count);
    m_rest.remove_prefix(taken.size());
    m_line += static_cast<int>(std::ranges::count(taken, '\n'));
    return taken;
}

void TextReader::SkipBlanks() {
    Take(m_rest.find_first_not_of(kBlanks));
}

}  // namespace Platform
