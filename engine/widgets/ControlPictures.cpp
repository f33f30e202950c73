#include "engine/widgets/ControlPictures.h"

#include <stdexcept>

#include "engine/scene/sprites/Animation.h"

namespace Orvane {

std::shared_ptr<hgeSprite> LoadControlPicture(const std::string& textureName) {
    try {
        const auto picture = CreateAnimationByTextureName(textureName);
        return picture->GetTexture() ? picture : nullptr;
    } catch (const std::runtime_error&) {
        // The loader has logged it, and a control works without its pictures.
        return nullptr;
    }
}

void StretchOver(const hgeSprite* sprite, const Rect& rect) {
    if (sprite) {
        sprite->RenderStretch(rect.x, rect.y, rect.Right(), rect.Bottom());
    }
}

}  // namespace Orvane
