#pragma once

#include <map>
#include <string>
#include <string_view>

/// Texts by name. Of two entries with one name the later counts.
class hgeStringTable {
public:
    /// A file that is missing or is no string table is logged and gives an empty table.
    explicit hgeStringTable(const std::string& fileName);

    /// Null for a name that the table does not hold.
    const std::string* GetString(std::string_view name) const;
    void AddString(std::string_view text, std::string_view name);

private:
    std::map<std::string, std::string, std::less<>> m_texts;
};
