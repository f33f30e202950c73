#pragma once

#include <memory>
#include <string_view>

#include "engine/platform/graphics/hgeAnimation.h"
#include "engine/scene/Entity.h"

namespace QuorFramework {

/// From the engine's resource script, and shared with all who ask. Null for a name that it does not hold.
std::shared_ptr<hgeSprite> FindSprite(std::string_view name);
std::shared_ptr<hgeAnimation> FindAnimation(std::string_view name);

/// The resource script's texture of that name, or else the image file. The empty name gives no texture, which draws
/// as plain colour; a name that leads nowhere gives one of no size, which does not show.
HTEXTURE FindTexture(std::string_view name);

hgeVector GetTextureSize(HTEXTURE texture);
void CentreHotSpot(hgeSprite& sprite);

/// Draws the sprite in the colour, faded by the opacity. It then has the colour again that its first corner had.
void RenderFaded(hgeSprite& sprite, Platform::Color color, float opacity, const CEntity::Placement& placement);
/// The same, with the entity's screen opacity and placement.
void RenderFaded(hgeSprite& sprite, Platform::Color color, const CEntity& entity);

}  // namespace QuorFramework
