#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Platform {

/// Whether anything, a link included, stands at the path.
bool Exists(const std::filesystem::path& path);
/// True for a folder itself, not for a link to one.
bool IsFolder(const std::filesystem::path& path);
bool RemoveFile(const std::filesystem::path& path);
/// Fails with EEXIST rather than replace whatever stands at the target.
bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

constexpr std::string_view kSetAsideSuffix = ".corrupt";

/// Moves a file that the program could not use out of the way, under the first free name of ".corrupt", ".corrupt2"
/// and on to ".corrupt9", so that every file set aside is kept. The new path; nothing when every name is taken or the
/// move fails, with errno set.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);

/// Makes every missing folder along the path.
bool CreateFolders(const std::filesystem::path& path);

/// Puts an empty folder of its own in the place of a link, so that nothing written below the path is carried to
/// wherever the link leads. True when a link stood there and was replaced.
bool ReplaceLinkByFolder(const std::filesystem::path& path);

/// True for a link that this account owns, in a folder that no other account can write: one that the user made.
bool IsOwnLink(const std::filesystem::path& path);

}  // namespace Platform
