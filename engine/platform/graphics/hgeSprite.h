#pragma once

#include <array>
#include <optional>

#include "engine/platform/HGE.h"
#include "engine/platform/graphics/hgeRect.h"
#include "engine/platform/graphics/hgeVector.h"

/// A rectangle of a texture, drawn about a hot spot and optionally through a mask. It owns neither texture.
///
/// Scenes draw thousands a frame, each from memory that the frame before has long left, so what a drawing reads
/// comes first and fits in two cache lines.
class hgeSprite {
public:
    /// In texels.
    struct TextureRect {
        float x = 0, y = 0, width = 0, height = 0;
    };

    /// Without a texture it is a plain rectangle of its colour.
    hgeSprite(HTEXTURE texture, float x, float y, float width, float height);
    hgeSprite(const hgeSprite&) = default;
    hgeSprite& operator=(const hgeSprite&) = default;
    virtual ~hgeSprite() = default;

    void Render(float x, float y) const;
    /// A positive rotation turns clockwise. A vertical scale of 0 means the horizontal one.
    void RenderEx(float x, float y, float rotation, float scaleX = 1, float scaleY = 0) const;
    /// The same in one colour at all four corners. The sprite keeps its own.
    void RenderEx(float x, float y, float rotation, float scaleX, float scaleY, Platform::Color color) const;
    void RenderStretch(float x1, float y1, float x2, float y2) const;
    /// The corners run clockwise from the top left.
    void Render4V(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3) const;
    /// The upright box around what RenderEx would draw.
    hgeRect GetBoundingBoxEx(float x, float y, float rotation, float scaleX, float scaleY) const;

    /// Keeps the texture rectangle.
    void SetTexture(HTEXTURE texture);
    /// The sprite takes the rectangle's size.
    void SetTextureRect(float x, float y, float width, float height);
    /// Sets the mask, and puts it back at position (0, 0).
    void SetTexture2(HTEXTURE mask, float x, float y, float width, float height);
    /// In texels of the mask.
    void SetMaskPosition(float x, float y) { m_maskPosition = {x, y}; }
    void SetColor(Platform::Color color);
    /// Corners are numbered 0 to 3, clockwise from the top left; any other number changes nothing.
    void SetColor(Platform::Color color, int corner);
    void SetZ(float z);
    void SetBlendMode(int blend) { m_blend = blend; }
    void SetHotSpot(float x, float y) { m_hotSpot = {x, y}; }
    void SetFlip(bool flipX, bool flipY, bool flipHotSpot = false);

    HTEXTURE GetTexture() const { return m_texture; }
    /// For an animation, the first frame's.
    const TextureRect& GetTextureRect() const { return m_rect; }
    /// The top left of the texels on show, whatever the flips. For an animation, the current frame's.
    virtual hgeVector GetTexelOrigin() const { return {m_rect.x, m_rect.y}; }
    hgeVector GetMaskPosition() const { return m_maskPosition; }
    /// 0 for a corner that does not exist.
    Platform::Color GetColor(int corner = 0) const;
    int GetBlendMode() const { return m_blend; }
    hgeVector GetHotSpot() const { return m_hotSpot; }
    bool IsFlippedX() const { return m_flipX; }
    bool IsFlippedY() const { return m_flipY; }
    float GetWidth() const { return m_rect.width; }
    float GetHeight() const { return m_rect.height; }

protected:
    float TextureWidth() const { return m_textureSize.x; }
    /// Due whenever GetTexelOrigin would give a new answer.
    void MapTexture();

private:
    using Corners = std::array<hgeVector, 4>;

    hgeVector SizeOf(HTEXTURE texture) const;
    void MirrorHotSpot();
    Corners Place(float x, float y, float rotation, float scaleX, float scaleY) const;
    hgeVector MaskOffset(hgeVector texelsPerPixel = {1, 1}) const;
    void DrawTurned(float x, float y, float rotation, float scaleX, float scaleY,
                    std::optional<Platform::Color> color) const;
    /// Without a colour, each corner keeps its own.
    void Draw(const Corners& corners, hgeVector maskOffset, std::optional<Platform::Color> color = {}) const;

    /// Texture coordinates of the four edges.
    struct Edges {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    hgeRef m_hge;
    HTEXTURE m_texture = 0;
    HTEXTURE m_mask = 0;
    int m_blend = BLEND_DEFAULT;
    float m_z = 0;
    std::array<Platform::Color, 4> m_colors{};  ///< Clockwise from the top left.
    Edges m_texels;
    TextureRect m_rect;
    hgeVector m_hotSpot;

    Edges m_maskTexels;
    hgeVector m_textureSize;
    hgeVector m_maskSize{1, 1};
    hgeVector m_maskPosition;
    bool m_flipX = false, m_flipY = false, m_flipHotSpot = false;
};
