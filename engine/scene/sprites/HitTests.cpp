/*
 * Decides whether a point hits an opaque part of a sprite. A screen point is carried back through
 * the entity's placement into sprite pixels, checked against the sprite's size, turned into a
 * texel with any flip undone, and looked up in the texture's alpha. The tests differ in the frame
 * they take the texels from and in whether an entity's placement is involved.
 */
#include "engine/scene/sprites/HitTests.h"

#include <cmath>

#include "engine/scene/sprites/Pictures.h"

namespace QuorFramework {
namespace {

using Orvane::Point;

bool IsWithin(Point point, float width, float height) {
    return point.x >= 0 && point.x < width && point.y >= 0 && point.y < height;
}

bool IsFlattened(const CEntity& entity) {
    return entity.GetScrScaleX() == 0 || entity.GetScrScaleY() == 0;
}

float TexelAlong(float origin, float size, float offset, bool flipped) {
    // With origin 10 and size 4, flipped offsets 0 and 3.5 give texels 13 and 10. A plain origin +
    // size - offset would give 14 for offset 0, one past the edge.
    return flipped ? std::ceil(origin + size - offset) - 1 : origin + offset;
}

bool ShowsOpaqueTexel(const hgeSprite& sprite, Point origin, Point local) {
    return IsWithin(local, sprite.GetWidth(), sprite.GetHeight()) &&
           IsSpriteTexelOpaque({TexelAlong(origin.x, sprite.GetWidth(), local.x, sprite.IsFlippedX()),
                                TexelAlong(origin.y, sprite.GetHeight(), local.y, sprite.IsFlippedY())},
                               sprite);
}

Point FirstFrameOrigin(const hgeSprite& sprite) {
    return {sprite.GetTextureRect().x, sprite.GetTextureRect().y};
}

}  // namespace

Point ScreenToSpriteLocal(Point point, const CEntity& entity, const hgeSprite& sprite) {
    const CEntity::Placement placement = entity.GetScrPlacement();
    // Undoes the position, the rotation, the scale and the hot spot in turn. At (100, 50),
    // unrotated, with scale 2 and hot spot (8, 8), the point (110, 50) becomes (13, 8).
    const Point offset = Orvane::RotateAbout({point.x - placement.x, point.y - placement.y}, {}, -placement.angle);
    const hgeVector hotSpot = sprite.GetHotSpot();
    return {offset.x / placement.scaleX + hotSpot.x, offset.y / placement.scaleY + hotSpot.y};
}

Orvane::Rect GetSpriteTexelRect(const hgeSprite& sprite) {
    const hgeVector origin = sprite.GetTexelOrigin();
    return {origin.x, origin.y, sprite.GetWidth(), sprite.GetHeight()};
}

bool IsSpriteTexelOpaque(Point texel, const hgeSprite& sprite) {
    // Truncation would take a point just left of the texture, or one that is nowhere, for texel 0.
    if (!(texel.x >= 0 && texel.y >= 0)) {
        return false;
    }
    const hgeRef hge;
    const Platform::Color* locked =
        hge->Texture_Lock(sprite.GetTexture(), true, Platform::ToInt(texel.x), Platform::ToInt(texel.y), 1, 1);
    if (!locked) {
        return false;
    }
    // Read before the unlock, after which the pointer no longer holds.
    const bool opaque = Platform::AlphaOf(*locked) > 0;
    hge->Texture_Unlock(sprite.GetTexture());
    return opaque;
}

bool IsPointOverEntitySprite(const CEntity& entity, const hgeSprite& sprite, Point point) {
    const Orvane::Rect shown = GetSpriteTexelRect(sprite);
    const Point origin{shown.x, shown.y};
    const hgeVector image = GetTextureSize(sprite.GetTexture());
    // The flatness test has to come first, as the last operand divides by the scale.
    return !IsFlattened(entity) && IsWithin(origin, image.x, image.y) &&
           ShowsOpaqueTexel(sprite, origin, ScreenToSpriteLocal(point, entity, sprite));
}

bool IsPointOverSpriteRect(const CEntity& entity, const hgeSprite& sprite, Point point) {
    return !IsFlattened(entity) &&
           ShowsOpaqueTexel(sprite, FirstFrameOrigin(sprite), ScreenToSpriteLocal(point, entity, sprite));
}

bool IsSpritePixelOpaque(const hgeSprite& sprite, float x, float y) {
    const hgeVector hotSpot = sprite.GetHotSpot();
    // With hot spot (8, 8), the point (0, 0) is sprite pixel (8, 8).
    return ShowsOpaqueTexel(sprite, FirstFrameOrigin(sprite), {x + hotSpot.x, y + hotSpot.y});
}

}  // namespace QuorFramework
