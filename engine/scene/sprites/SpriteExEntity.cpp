/*
 * Draws the sprite in a colour that the entity holds, not the sprite.
 */
#include "engine/scene/sprites/SpriteExEntity.h"

#include <algorithm>

void CSpriteExEntity::Render() {
    if (!IsVisible() || !GetSprite()) {
        return;
    }
    Placement placement = GetScrPlacement();
    // Scales of 2 and 3 both become 3.
    placement.scaleX = placement.scaleY = std::max(placement.scaleX, placement.scaleY);
    QuorFramework::RenderFaded(*GetSprite(), m_lastingColor, GetScrOpacity(), placement);
}
