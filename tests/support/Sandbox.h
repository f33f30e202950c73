#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Testing {

/// The root of the repository.
std::filesystem::path SourceFolder();

/// A temporary program folder and home, which the process uses until the sandbox goes.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    std::filesystem::path ProgramFolder() const { return m_root / "program"; }
    /// The game's per-user folder.
    std::filesystem::path UserFolder() const { return m_root / "share" / "Fenwold Studio" / "Lanternfold 2"; }
    const std::filesystem::path& Root() const { return m_root; }

    /// A relative path starts at the program folder. Missing folders are made.
    void Write(const std::filesystem::path& path, std::string_view bytes) const;
    /// Empty for a missing file.
    std::string Read(const std::filesystem::path& path) const;

private:
    std::filesystem::path m_root;
};

}  // namespace Testing
