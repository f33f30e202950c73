/*
 * Stores textures under handles that count up across all stores.
 */
#include "engine/platform/graphics/TextureStore.h"

#include <utility>

namespace Platform {

HTEXTURE TextureStore::Add(Image image) {
    // Incrementing before use makes the first handle 1, which leaves 0 to mean none.
    m_textures.emplace(++s_lastHandle, Texture{std::move(image)});
    return s_lastHandle;
}

Texture* TextureStore::Find(HTEXTURE handle) {
    return const_cast<Texture*>(std::as_const(*this).Find(handle));
}

const Texture* TextureStore::Find(HTEXTURE handle) const {
    const auto found = m_textures.find(handle);
    return found == m_textures.end() ? nullptr : &found->second;
}

}  // namespace Platform
