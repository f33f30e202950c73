/*
 * Gives scripts the class Sprite, an entity that shows a sprite, and a function to create one. The
 * hot spot and texture rectangle belong to the sprite inside, so small functions reach through the
 * entity and cope with one that has none yet.
 */
#include <optional>

#include "engine/core/script/Module.h"
#include "engine/scene/EntityManager.h"
#include "engine/scene/bindings/Bindings.h"
#include "engine/scene/sprites/SpriteExEntity.h"

using namespace QuorFramework;

namespace {

void SetHotSpot(CSpriteExEntity& entity, float x, float y) {
    // Without a sprite the call is dropped, and the hot spot is not kept for a later one.
    if (const auto& sprite = entity.GetSprite()) {
        sprite->SetHotSpot(x, y);
    }
}

/// Here and below, the rectangle's second corner holds the size.
std::optional<hgeRect> GetTextureRect(CSpriteExEntity& entity) {
    if (!entity.GetSprite()) {
        return std::nullopt;
    }
    const hgeSprite::TextureRect& rect = entity.GetSprite()->GetTextureRect();
    // A part 32 wide that starts at x = 16 gives x1 = 16 and x2 = 32, not 48.
    return hgeRect(rect.x, rect.y, rect.width, rect.height);
}

void SetTextureRect(CSpriteExEntity& entity, const hgeRect& rect) {
    if (const auto& sprite = entity.GetSprite()) {
        // Reads x2 and y2 as width and height, so a rectangle from GetTextureRect can be passed
        // back unchanged.
        sprite->SetTextureRect(rect.x1, rect.y1, rect.x2, rect.y2);
    }
}

}  // namespace

void BindSprite(Script::Module& module) {
    module.Class<CSpriteExEntity, CEntity>("Sprite")
        .Method("AttachTo", &CEntity::AttachTo)
        .Method("SetSprite", &CSpriteExEntity::SetSprite)
        .Method("SetHotSpot", &SetHotSpot)
        .Method("GetTextureRect", &GetTextureRect)
        .Method("SetTextureRect", &SetTextureRect);
    module.Function("CreateSprite", &CreateManaged<CSpriteExEntity>);
}
