#include "engine/media/Canvas.h"

namespace QuorFramework {

std::unique_ptr<Canvas> Canvas::Create(int width, int height) {
    const HTEXTURE texture = hgeRef()->Texture_Create(width, height);
    return texture ? std::make_unique<Canvas>(texture) : nullptr;
}

Canvas::Canvas(HTEXTURE texture)
    : m_texture(texture), m_sprite(texture, 0, 0, static_cast<float>(GetWidth()), static_cast<float>(GetHeight())) {
    m_sprite.SetHotSpot(m_sprite.GetWidth() / 2, m_sprite.GetHeight() / 2);
}

void Canvas::ShowTopLeft(int width, int height) {
    m_sprite.SetTextureRect(0, 0, static_cast<float>(width), static_cast<float>(height));
    m_sprite.SetHotSpot(m_sprite.GetWidth() / 2, m_sprite.GetHeight() / 2);
}

const hgeSprite& Canvas::SpriteAtOpacity(float opacity) {
    m_sprite.SetColor(Platform::Faded(Platform::kWhite, opacity));
    return m_sprite;
}

}  // namespace QuorFramework
