/*
 * Gives the entity a new sprite of its own from a texture name, with the hot spot centred unless
 * the name given to SetSprite is empty.
 */
#include "engine/scene/sprites/SpriteEntity.h"

namespace QuorFramework {

void CSpriteEntity::SetSprite(const std::string& textureName) {
    if (textureName.empty()) {
        return SetSpriteCopy(hgeSprite(0, 0, 0, 1, 1));
    }
    const HTEXTURE texture = FindTexture(textureName);
    const hgeVector size = GetTextureSize(texture);
    SetSpriteCopy(hgeSprite(texture, 0, 0, size.x, size.y));
    // Must follow SetSpriteCopy, as GetSprite gives the previous sprite until then.
    CentreHotSpot(*GetSprite());
}

void CSpriteEntity::SetSpriteRect(const std::string& textureName, float x, float y, float width, float height) {
    SetSpriteCopy(hgeSprite(FindTexture(textureName), x, y, width, height));
    CentreHotSpot(*GetSprite());
}

}  // namespace QuorFramework
