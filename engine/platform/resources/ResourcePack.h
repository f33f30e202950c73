#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

struct zip;

namespace Platform {

/// A zip file of content. Names match as they do in the folder: either slash, and an exact match before any other.
class ResourcePack {
public:
    /// Nothing for what is not a zip file.
    static std::optional<ResourcePack> Open(const std::filesystem::path& file, const std::string& password);

    const std::filesystem::path& File() const { return m_file; }
    bool Contains(const std::string& name) const { return Find(name).has_value(); }
    /// Nothing for an entry that is missing, damaged, absurdly large or under another password.
    std::optional<std::string> Read(const std::string& name) const;

private:
    ResourcePack(std::filesystem::path file, zip* archive);
    std::optional<std::uint64_t> Find(const std::string& name) const;

    std::filesystem::path m_file;
    std::unique_ptr<zip, void (*)(zip*)> m_archive;
    std::unordered_map<std::string, std::uint64_t> m_exactNames, m_foldedNames;
};

}  // namespace Platform
