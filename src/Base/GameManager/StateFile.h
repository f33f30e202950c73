#pragma once

#include <string_view>

/// The names that a game state and a player share in the file that they both write to.
namespace StateFile {

inline constexpr const char* kRoot = "GameState";
inline constexpr const char* kData = "Data";
/// Follows a player's name.
inline constexpr std::string_view kSuffix = "_state.xml";

}  // namespace StateFile
