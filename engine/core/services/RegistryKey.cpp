#include "engine/core/services/RegistryKey.h"

#include "engine/platform/desktop/Registry.h"

namespace Orvane {
namespace {

constexpr size_t kMaxValueBytes = 255;

}  // namespace

RegistryKey::RegistryKey(std::string path) : m_path(std::move(path)) {
    Open();
}

RegistryKey::RegistryKey(const RegistryKey& parent, const std::string& name) : m_path(parent.m_path + '\\' + name) {
    if (parent.IsOpen()) {
        Open();
    }
    m_created = true;
}

void RegistryKey::Open() {
    const bool existed = Platform::HasRegistryKey(m_path);
    m_created = !existed && Platform::CreateRegistryKey(m_path);
    m_open = existed || m_created;
}

std::string RegistryKey::GetString(const std::string& name) const {
    return m_open ? Platform::ReadRegistryValue(m_path, name).substr(0, kMaxValueBytes) : "";
}

bool RegistryKey::SetString(const std::string& name, const std::string& text) {
    return m_open && Platform::WriteRegistryValue(m_path, name, text);
}

}  // namespace Orvane
