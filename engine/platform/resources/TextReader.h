#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// Takes the text formats of the resources apart, in which ";" starts a comment. Each read passes the blanks before
/// it, stays within its line, and says whether it found what it wanted. The text must outlive the reader.
class TextReader {
public:
    TextReader(std::string_view text, std::string fileName);

    /// Passes white space, line ends and comments. False at the end of the text.
    bool Next();
    /// Whether nothing but a comment is left of the line.
    bool AtLineEnd();
    bool AtEnd() const { return m_rest.empty(); }
    /// Passes what is left of the line, but stops ahead of any of the given characters.
    void SkipLine(std::string_view stops = {});

    bool Accept(std::string_view token);
    /// A run of characters up to white space or punctuation; empty where there is none.
    std::string_view Word();
    /// The rest of the line without its comment and the blanks around it.
    std::string_view RestOfLine();
    /// Any one character between double quotes.
    bool ReadCharacter(unsigned& code);
    /// A text between double quotes, which may span lines and knows \n, \" and \\.
    bool ReadQuoted(std::string& text);

    /// Numbers that no resource has a use for are refused, NaN and the infinities among them.
    bool Read(float& number);
    bool Read(int& number);
    /// Hexadecimal digits.
    bool Read(unsigned& number);
    /// A word, or a name between double quotes, in which a backslash is a backslash.
    bool Read(std::string& text);

    /// Values with commas between them.
    template <class First, class... Others>
    bool ReadList(First& first, Others&... others) {
        return Read(first) && ((Accept(",") && Read(others)) && ...);
    }

    /// Logs the problem with the file and the line on which Next last stopped. Falls silent after a pageful.
    void Complain(std::string_view problem);

private:
    std::string_view Take(size_t count);
    void SkipBlanks();

    std::string_view m_rest;
    std::string m_fileName;
    int m_line = 1;
    int m_entryLine = 1;
    int m_complaints = 0;
};

/// A row of a format's table of keys: the name, and how its value is read into a record.
template <class Record>
struct KeyOf {
    /// Reads a list of values into these members.
    template <auto... kMembers>
    static bool Fields(TextReader& reader, Record& record) {
        return reader.ReadList(record.*kMembers...);
    }

    std::string_view name;
    bool (*read)(TextReader&, Record&);
};

}  // namespace Platform
