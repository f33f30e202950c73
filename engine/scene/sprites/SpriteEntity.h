#pragma once

#include <string>

#include "engine/scene/sprites/PictureEntity.h"

namespace QuorFramework {

/// Draws a sprite. It starts inactive, as it has nothing to update.
class CSpriteEntity : public CPictureEntity<hgeSprite> {
public:
    CSpriteEntity() { SetActive(false); }

    /// Null while there is none.
    const std::shared_ptr<hgeSprite>& GetSprite() const { return GetPicture(); }

    /// The whole texture, about its middle. The empty name gives one plain pixel, about its top left corner.
    void SetSprite(const std::string& textureName);
    /// About its middle. The empty name gives a plain rectangle.
    void SetSpriteRect(const std::string& textureName, float x, float y, float width, float height);
    void SetSpriteRef(std::shared_ptr<hgeSprite> sprite) { SetPicture(std::move(sprite)); }
    void SetSpriteCopy(const hgeSprite& sprite) { SetPicture(std::make_shared<hgeSprite>(sprite)); }
};

}  // namespace QuorFramework
