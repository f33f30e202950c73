/*
 * Gets a texture from the resource manager and sizes a single frame from it, before the hot spot
 * is centred by that size.
 */
#include "engine/scene/sprites/Animation.h"

#include "engine/scene/sprites/Pictures.h"

namespace Orvane {

std::shared_ptr<CAnimation> CreateAnimationByTextureName(const std::string& name) {
    const TexturePointer texture = CResourceManager::Instance().GetTexture(name);
    const hgeVector size = QuorFramework::GetTextureSize(texture.Get());
    auto animation = std::make_shared<CAnimation>(texture, 1, 0, 0, 0, size.x, size.y);
    QuorFramework::CentreHotSpot(*animation);
    return animation;
}

}  // namespace Orvane
