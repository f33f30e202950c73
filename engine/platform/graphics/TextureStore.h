#pragma once

#include <optional>
#include <unordered_map>

#include "engine/platform/graphics/GraphicsDevice.h"

namespace Platform {

struct Texture {
    Image image;
    DeviceTexture onDevice = 0;  ///< Made when first drawn, so an image that is only read never goes to the device.
    std::optional<PixelRect> written = std::nullopt;  ///< Covers every write lock since the last unlock.
};

/// Textures by handle. Handles are unique in the process, so a stale one never names another texture.
class TextureStore {
public:
    HTEXTURE Add(Image image);
    /// Null for none and for a freed one. The pointer holds until that texture is removed.
    Texture* Find(HTEXTURE handle);
    const Texture* Find(HTEXTURE handle) const;
    void Remove(HTEXTURE handle) { m_textures.erase(handle); }
    void Clear() { m_textures.clear(); }

private:
    static inline HTEXTURE s_lastHandle = 0;

    std::unordered_map<HTEXTURE, Texture> m_textures;
};

}  // namespace Platform
