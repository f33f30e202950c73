/*
 * Gives null for a picture without a texture, and draws nothing for null.
 */
#include "engine/widgets/ControlPictures.h"

#include "engine/scene/sprites/Animation.h"

namespace Orvane {

std::shared_ptr<hgeSprite> LoadControlPicture(const std::string& textureName) {
    const auto picture = CreateAnimationByTextureName(textureName);
    return picture->GetTexture() ? picture : nullptr;
}

void StretchOver(const hgeSprite* sprite, const Rect& rect) {
    if (sprite) {
        // Takes two corners, not a size: x 10 and width 30 end at 40.
        sprite->RenderStretch(rect.x, rect.y, rect.Right(), rect.Bottom());
    }
}

}  // namespace Orvane
