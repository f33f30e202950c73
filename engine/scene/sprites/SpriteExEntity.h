#pragma once

#include "engine/scene/sprites/SpriteEntity.h"

/// The sprite entity that scripts make. It draws with the larger of its two screen scales on both axes, and keeps its
/// colour when the sprite changes.
class CSpriteExEntity : public QuorFramework::CSpriteEntity {
public:
    void Render() override;
    void SetColor(Platform::Color color) override { m_lastingColor = color; }
    Platform::Color GetColor() const override { return m_lastingColor; }

    void SetSpriteFromTexture(HTEXTURE texture, float x, float y, float width, float height) {
        SetSpriteCopy(hgeSprite(texture, x, y, width, height));
    }

private:
    Platform::Color m_lastingColor = Platform::kWhite;
};
