/*
 * Looks content up by name in a list of packs, newest first, and falls back on the content folder.
 */
#include "engine/platform/resources/ResourceStore.h"

#include <algorithm>

#include "engine/platform/files/Files.h"

namespace Platform {

bool ResourceStore::AttachPack(const std::string& name, const std::string& password) {
    const std::filesystem::path file = ContentPath(name);
    // Packs are told apart by their path. A second attach succeeds but keeps the pack's place and
    // its first password.
    if (std::ranges::find(m_packs, file, &ResourcePack::File) != m_packs.end()) {
        return true;
    }
    std::optional<ResourcePack> pack = ResourcePack::Open(file, password);
    if (!pack) {
        return false;
    }
    m_packs.push_front(std::move(*pack));
    return true;
}

void ResourceStore::RemovePack(const std::string& name) {
    m_packs.remove_if([file = ContentPath(name)](const ResourcePack& pack) { return pack.File() == file; });
}

bool ResourceStore::Exists(const std::string& name) const {
    // Takes the error instead of an exception, so a path that cannot be examined counts as absent.
    std::error_code ignored;
    return PackWith(name) || std::filesystem::is_regular_file(ContentPath(name), ignored);
}

std::optional<std::string> ResourceStore::Load(const std::string& name) const {
    const ResourcePack* pack = PackWith(name);
    // The first pack that has the name decides: if its entry cannot be read, neither older packs
    // nor the folder are tried.
    return pack ? pack->Read(name) : ReadFile(ContentPath(name));
}

const ResourcePack* ResourceStore::PackWith(const std::string& name) const {
    const auto found = std::ranges::find_if(m_packs, [&](const ResourcePack& pack) { return pack.Contains(name); });
    return found == m_packs.end() ? nullptr : &*found;
}

}  // namespace Platform
