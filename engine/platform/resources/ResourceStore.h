#pragma once

#include <list>

#include "engine/platform/resources/ResourcePack.h"

namespace Platform {

/// Finds content in the attached packs, the latest first, and then in the folder.
class ResourceStore {
public:
    /// Attaching a pack again changes nothing.
    bool AttachPack(const std::string& name, const std::string& password);
    void RemovePack(const std::string& name);
    void RemoveAllPacks() { m_packs.clear(); }

    bool Exists(const std::string& name) const;
    std::optional<std::string> Load(const std::string& name) const;

private:
    const ResourcePack* PackWith(const std::string& name) const;

    std::list<ResourcePack> m_packs;
};

}  // namespace Platform
