#include "engine/scene/sprites/Pictures.h"

#include <limits>

#include "engine/core/app/Engine.h"
#include "engine/platform/resources/hgeResourceManager.h"

namespace QuorFramework {
namespace {

/// Never handed out, so it acts as a freed texture does.
constexpr HTEXTURE kMissingTexture = std::numeric_limits<HTEXTURE>::max();

template <class Resource>
Resource Find(Resource (hgeResourceManager::*get)(std::string_view), std::string_view name) {
    hgeResourceManager* resources = GetEngine()->GetResourceScript();
    return resources ? (resources->*get)(name) : Resource{};
}

}  // namespace

std::shared_ptr<hgeSprite> FindSprite(std::string_view name) {
    return Find(&hgeResourceManager::GetSprite, name);
}

std::shared_ptr<hgeAnimation> FindAnimation(std::string_view name) {
    return Find(&hgeResourceManager::GetAnimation, name);
}

HTEXTURE FindTexture(std::string_view name) {
    if (name.empty()) {
        return 0;
    }
    const HTEXTURE texture = Find(&hgeResourceManager::GetTexture, name);
    return texture ? texture : kMissingTexture;
}

hgeVector GetTextureSize(HTEXTURE texture) {
    const hgeRef hge;
    return {static_cast<float>(hge->Texture_GetWidth(texture)), static_cast<float>(hge->Texture_GetHeight(texture))};
}

void CentreHotSpot(hgeSprite& sprite) {
    sprite.SetHotSpot(sprite.GetWidth() / 2, sprite.GetHeight() / 2);
}

void RenderFaded(hgeSprite& sprite, Platform::Color color, float opacity, const CEntity::Placement& placement) {
    // RenderEx would give a flattened picture its horizontal scale.
    if (placement.scaleY != 0) {
        sprite.RenderEx(placement.x, placement.y, placement.angle, placement.scaleX, placement.scaleY,
                        Platform::Faded(color, opacity));
    }
    // As it always has, the drawing leaves every corner in the colour of the first.
    sprite.SetColor(sprite.GetColor());
}

void RenderFaded(hgeSprite& sprite, Platform::Color color, const CEntity& entity) {
    RenderFaded(sprite, color, entity.GetScrOpacity(), entity.GetScrPlacement());
}

}  // namespace QuorFramework
