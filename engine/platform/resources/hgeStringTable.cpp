/*
 * Loads named texts from a file of quoted entries and looks them up by name. A malformed entry is
 * reported and skipped, so that the rest of the table still loads.
 */
#include "engine/platform/resources/hgeStringTable.h"

#include "engine/platform/HGE.h"
#include "engine/platform/resources/TextReader.h"

hgeStringTable::hgeStringTable(const std::string& fileName) {
    const std::optional<std::string> file = hgeRef()->Resource_Load(fileName);
    if (!file) {
        return;
    }
    Platform::TextReader reader(*file, fileName);
    if (!reader.Next() || !reader.Accept("[HGESTRINGTABLE]")) {
        reader.Complain("not a string table");
        return;
    }
    while (reader.Next()) {
        const std::string_view name = reader.Word();
        std::string text;
        if (!name.empty() && reader.Accept("=") && reader.ReadQuoted(text)) {
            AddString(text, name);
        } else {
            reader.Complain("malformed entry");
            reader.SkipLine();
        }
    }
}

const std::string* hgeStringTable::GetString(std::string_view name) const {
    const auto found = m_texts.find(name);
    // The pointer leads into the map: adding other names leaves it valid, while AddString with the
    // same name changes the text behind it.
    return found == m_texts.end() ? nullptr : &found->second;
}

void hgeStringTable::AddString(std::string_view text, std::string_view name) {
    m_texts[std::string(name)] = text;
}
