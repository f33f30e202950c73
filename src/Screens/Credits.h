#pragma once

#include <string_view>
#include <vector>

struct CreditsSection {
    std::string_view headingKey;  ///< Of the string table.
    std::vector<std::string_view> rows;
};

/// What the game is made with, and what it is made of.
const std::vector<CreditsSection>& GetCreditsSections();

inline constexpr std::string_view kCreditsClosingLines = "THANK YOU FOR PLAYING\nKEEP A LIGHT IN THE WINDOW";
