#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/resources/hgeStringTable.h"

namespace Orvane {

/// The texts that the player reads, by key.
class CLocalization {
public:
    static CLocalization& Instance();

    /// Replaces the table, and adds the messages that the program needs whatever the file holds.
    void LoadStringTable(const std::string& fileName);
    /// A missing key gives a marker and the key, so that it shows on screen; without a table, the marker alone.
    std::string GetString(std::string_view key) const;
    bool HasString(std::string_view key) const;

private:
    std::optional<hgeStringTable> m_table;
};

}  // namespace Orvane
