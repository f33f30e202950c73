/*
 * Loads textures and fonts on first request and hands out counted pointers to holders kept in two
 * maps. When a texture's count runs out, its pointer calls back into ReleaseTexture, which frees
 * the handle and drops the entry. Fonts get a callback that does nothing, so they stay until
 * Clear.
 */
#include "engine/core/resources/ResourceManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/base/Singleton.h"
#include "engine/core/log/Log.h"
#include "engine/core/resources/TextureLoad.h"
#include "engine/platform/resources/SystemFont.h"

namespace Orvane {
namespace {

// Tells the two failures apart in the log: (1) when loading throws, which is passed on, and (2)
// when it yields a null handle.
HTEXTURE LoadAndReport(const std::string& name) {
    try {
        const HTEXTURE texture = TextureLoad(name).texture;
        if (!texture) {
            Log::Instance().Info("Texture not found (2):" + name);
        }
        return texture;
    } catch (const std::runtime_error&) {
        Log::Instance().Info("Texture not found (1):" + name);
        throw;
    }
}

}  // namespace

CResourceManager& CResourceManager::Instance() {
    return CSingleton<CResourceManager>::Instance();
}

bool CResourceManager::Exists() {
    return CSingleton<CResourceManager>::Exists();
}

CResourceManager::CResourceManager() {
    AddFont(Platform::kSystemFontName, Platform::MakeSystemFont(), true);
}

CResourceManager::~CResourceManager() {
    Clear();
}

TexturePointer CResourceManager::GetTexture(const std::string& name, bool pin) {
    auto found = m_textures.find(name);
    if (found == m_textures.end()) {
        const HTEXTURE texture = LoadAndReport(name);
        // A failure is not cached, so the next request for the name tries to load it again.
        if (!texture) {
            return {};
        }
        found = m_textures.emplace(name, texture).first;
        if (pin) {
            // This extra count belongs to no pointer, so the count cannot run out when the last
            // pointer goes.
            found->second.Retain();
        }
    }
    // Map entries keep their address as others come and go, so the pointer may refer to the holder
    // in place.
    return {&found->second, this, &CResourceManager::ReleaseTexture};
}

FontPointer CResourceManager::GetFont(std::string_view name, bool pin) {
    const auto found = m_fonts.find(name);
    FontHolder& holder = found != m_fonts.end() ? found->second.holder
                                                : AddFont(name, std::make_unique<hgeFont>(std::string(name)), pin);
    return {&holder, this, &CResourceManager::KeepFont};
}

void CResourceManager::Clear() {
    for (const auto& [name, holder] : m_textures) {
        // A holder has just the handle, so textures are freed by hand before their entries go;
        // fonts are freed by their unique_ptr.
        m_hge->Texture_Free(holder.GetValue());
    }
    m_textures.clear();
    m_fonts.clear();
}

CResourceManager::FontHolder& CResourceManager::AddFont(std::string_view name, std::unique_ptr<hgeFont> font,
                                                        bool pin) {
    FontHolder& holder = m_fonts.emplace(name, std::move(font)).first->second.holder;
    if (pin) {
        holder.Retain();
    }
    return holder;
}

void CResourceManager::ReleaseTexture(TextureHolder* holder) {
    m_hge->Texture_Free(holder->GetValue());
    // The callback brings a holder and no name, so the entry is found by address. Erasing destroys
    // the holder, so its handle must be read first.
    m_textures.erase(std::ranges::find_if(m_textures, [holder](const auto& named) { return &named.second == holder; }));
}

}  // namespace Orvane
