#pragma once

#include "engine/core/base/Geometry.h"
#include "engine/platform/graphics/hgeSprite.h"
#include "engine/scene/Entity.h"

namespace QuorFramework {

/// In pixels from the top left corner of the sprite, as the entity would draw it.
Orvane::Point ScreenToSpriteLocal(Orvane::Point point, const CEntity& entity, const hgeSprite& sprite);

/// The texels on show. For an animation, the current frame's.
Orvane::Rect GetSpriteTexelRect(const hgeSprite& sprite);

/// Whether that texel of the sprite's texture has any alpha. False outside the texture, and without one.
bool IsSpriteTexelOpaque(Orvane::Point texel, const hgeSprite& sprite);

/// Whether the sprite, as the entity would draw it, shows an opaque texel at the screen point.
bool IsPointOverEntitySprite(const CEntity& entity, const hgeSprite& sprite, Orvane::Point point);
/// The same, but an animation is always judged by its first frame.
bool IsPointOverSpriteRect(const CEntity& entity, const hgeSprite& sprite, Orvane::Point point);
/// The same for a point that is relative to the hot spot.
bool IsSpritePixelOpaque(const hgeSprite& sprite, float x, float y);

}  // namespace QuorFramework
