#pragma once

#include <memory>

#include "engine/platform/graphics/hgeSprite.h"

namespace QuorFramework {

/// A texture to write pictures into, and the sprite that shows it about its centre (all of it unless told). It starts
/// transparent.
class Canvas {
public:
    /// Null when no texture of that size can be made.
    static std::unique_ptr<Canvas> Create(int width, int height);

    /// Takes the texture over.
    explicit Canvas(HTEXTURE texture);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() { m_hge->Texture_Free(m_texture); }

    int GetWidth() const { return m_hge->Texture_GetWidth(m_texture); }
    int GetHeight() const { return m_hge->Texture_GetHeight(m_texture); }

    /// Calls `write(texels, pitch)` for a region at the top left. False, with no call, if it cannot be locked.
    template <class Write>
    bool Paint(int width, int height, Write write) {
        Platform::Color* texels = m_hge->Texture_Lock(m_texture, false, 0, 0, width, height);
        if (!texels) {
            return false;
        }
        write(texels, GetWidth());
        m_hge->Texture_Unlock(m_texture);
        return true;
    }

    /// The sprite shows only that much of the texture, about the part's own centre.
    void ShowTopLeft(int width, int height);
    const hgeSprite& SpriteAtOpacity(float opacity);

private:
    hgeRef m_hge;
    HTEXTURE m_texture;
    hgeSprite m_sprite;
};

}  // namespace QuorFramework
