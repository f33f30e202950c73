/*
 * Reads files out of a zip archive through libzip. The constructor indexes the entry names once,
 * exactly and in lower case; Find consults both maps, and Read unpacks the entry it yields. The
 * archive is opened read-only and discarded when the pack goes.
 */
#include "engine/platform/resources/ResourcePack.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace Platform {
namespace {

constexpr zip_uint64_t kMaxEntryBytes = zip_uint64_t{256} << 20;
constexpr size_t kBlockBytes = 16384;

std::string Normalised(std::string name) {
    std::ranges::replace(name, '\\', '/');
    // Makes "gfx\.\a.png" and "gfx/a.png" the same key.
    return std::filesystem::path(name).lexically_normal();
}

std::string Folded(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

/// Grows with what really comes out, as the stated size may be a lie. Reading to the end checks the checksum.
std::optional<std::string> ReadEntry(zip_file_t* entry, zip_uint64_t statedSize) {
    std::string bytes;
    std::array<char, kBlockBytes> block;
    zip_int64_t count = 0;
    // The <= matters: at exactly the stated size one more read must report the end. An entry that
    // runs longer stops at most one block past that size.
    while (bytes.size() <= statedSize && (count = zip_fread(entry, block.data(), block.size())) > 0) {
        bytes.append(block.data(), count);
    }
    if (count < 0 || bytes.size() != statedSize) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::optional<ResourcePack> ResourcePack::Open(const std::filesystem::path& file, const std::string& password) {
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
    if (!archive) {
        return std::nullopt;
    }
    // A wrong password does not show here, only when an encrypted entry is read.
    if (!password.empty()) {
        zip_set_default_password(archive, password.c_str());
    }
    return ResourcePack(file, archive);
}

ResourcePack::ResourcePack(std::filesystem::path file, zip* archive)
    : m_file(std::move(file)), m_archive(archive, &zip_discard) {
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        if (const char* stored = zip_get_name(archive, index, ZIP_FL_ENC_RAW)) {
            const std::string name = Normalised(stored);
            // emplace keeps the first of equal keys. With "A.png" and then "a.png" stored, both
            // are found exactly, while "A.PNG" gets the former.
            m_exactNames.emplace(name, index);
            m_foldedNames.emplace(Folded(name), index);
        }
    }
}

std::optional<std::string> ResourcePack::Read(const std::string& name) const {
    const std::optional<std::uint64_t> index = Find(name);
    zip_stat_t status;
    // The stated size is checked before any unpacking, and ReadEntry then holds the data to it.
    if (!index || zip_stat_index(m_archive.get(), *index, 0, &status) != 0 || status.size > kMaxEntryBytes) {
        return std::nullopt;
    }
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(m_archive.get(), *index, 0),
                                                                  &zip_fclose);
    return entry ? ReadEntry(entry.get(), status.size) : std::nullopt;
}

std::optional<std::uint64_t> ResourcePack::Find(const std::string& name) const {
    const std::string normalised = Normalised(name);
    if (const auto exact = m_exactNames.find(normalised); exact != m_exactNames.end()) {
        return exact->second;
    }
    const auto folded = m_foldedNames.find(Folded(normalised));
    return folded == m_foldedNames.end() ? std::nullopt : std::optional(folded->second);
}

}  // namespace Platform
