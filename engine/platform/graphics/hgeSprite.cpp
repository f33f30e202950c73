/*
 * Turns a rectangle of a texture into coloured quads for the engine's batch. The setters keep
 * derived state ready: texture, rectangle and flips all end in MapTexture, which stores normalised
 * edges, so a drawing has only its corners and mask offset to work out. Every render method ends
 * in Draw, which matches corners, colours, texels and mask texels by index, clockwise from the top
 * left. A flip swaps texture edges and leaves the corners to Place, where it counts only through a
 * mirrored hot spot.
 */
#include "engine/platform/graphics/hgeSprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float kDefaultDepth = 0.5F;

// Guards the index into m_colors, negative numbers included.
constexpr bool IsCorner(int corner) {
    return corner >= 0 && corner < HGEPRIM_QUADS;
}

constexpr std::array<hgeVector, 4> CornersOf(float left, float top, float right, float bottom) {
    return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

}  // namespace

// The rectangle has to be set before SetTexture, whose MapTexture reads it. A virtual call made
// here reaches hgeSprite's own GetTexelOrigin, even while a derived object is being built.
hgeSprite::hgeSprite(HTEXTURE texture, float x, float y, float width, float height) : m_rect{x, y, width, height} {
    SetTexture(texture);
    SetColor(Platform::kWhite);
    SetZ(kDefaultDepth);
}

void hgeSprite::Render(float x, float y) const {
    Draw(Place(x, y, 0, 1, 1), MaskOffset());
}

void hgeSprite::RenderEx(float x, float y, float rotation, float scaleX, float scaleY) const {
    DrawTurned(x, y, rotation, scaleX, scaleY, std::nullopt);
}

void hgeSprite::RenderEx(float x, float y, float rotation, float scaleX, float scaleY, Platform::Color color) const {
    DrawTurned(x, y, rotation, scaleX, scaleY, color);
}

// The hot spot plays no part here. The mask offset is scaled by texels per pixel: 64 texels
// stretched over 128 pixels give 0.5, so a mask position of 10 counts as 5. A flip makes the
// factor negative.
void hgeSprite::RenderStretch(float x1, float y1, float x2, float y2) const {
    const float texelsX = m_flipX ? -m_rect.width : m_rect.width;
    const float texelsY = m_flipY ? -m_rect.height : m_rect.height;
    Draw(CornersOf(x1, y1, x2, y2), MaskOffset({texelsX / (x2 - x1), texelsY / (y2 - y1)}));
}

void hgeSprite::Render4V(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3) const {
    Draw({{{x0, y0}, {x1, y1}, {x2, y2}, {x3, y3}}}, MaskOffset());
}

// With the hot spot at (0, 0), a 10 by 20 sprite given a quarter turn at the origin has corners
// (0, 0), (0, 10), (-20, 10) and (-20, 0), so its box runs from (-20, 0) to (0, 10). This form of
// minmax returns values, not references, so nothing refers to the temporary list afterwards.
hgeRect hgeSprite::GetBoundingBoxEx(float x, float y, float rotation, float scaleX, float scaleY) const {
    const auto [a, b, c, d] = Place(x, y, rotation, scaleX, scaleY);
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, top, right, bottom};
}

void hgeSprite::SetTexture(HTEXTURE texture) {
    m_texture = texture;
    // MapTexture divides by this size, so it has to be renewed first.
    m_textureSize = SizeOf(texture);
    MapTexture();
}

void hgeSprite::SetTextureRect(float x, float y, float width, float height) {
    m_rect = {x, y, width, height};
    MapTexture();
}

void hgeSprite::SetTexture2(HTEXTURE mask, float x, float y, float width, float height) {
    m_mask = mask;
    m_maskSize = SizeOf(mask);
    m_maskPosition = {};
    m_maskTexels = {x / m_maskSize.x, y / m_maskSize.y, (x + width) / m_maskSize.x, (y + height) / m_maskSize.y};
}

void hgeSprite::SetColor(Platform::Color color) {
    m_colors.fill(color);
}

void hgeSprite::SetColor(Platform::Color color, int corner) {
    if (IsCorner(corner)) {
        m_colors[corner] = color;
    }
}

void hgeSprite::SetZ(float z) {
    m_z = z;
}

void hgeSprite::SetFlip(bool flipX, bool flipY, bool flipHotSpot) {
    // Mirroring under the old flips undoes them.
    MirrorHotSpot();
    // The flags may change only between the two MirrorHotSpot calls: the first needs the old ones,
    // the second the new.
    m_flipX = flipX;
    m_flipY = flipY;
    m_flipHotSpot = flipHotSpot;
    MirrorHotSpot();
    MapTexture();
}

Platform::Color hgeSprite::GetColor(int corner) const {
    return IsCorner(corner) ? m_colors[corner] : 0;
}

// Swapping two edges mirrors the picture without moving the quad. At x 32 and width 16 in a
// texture 128 wide, the edges are 0.25 and 0.375; flipped, they are 0.375 and 0.25.
void hgeSprite::MapTexture() {
    const hgeVector origin = GetTexelOrigin();
    hgeRect shown(origin.x, origin.y, origin.x + m_rect.width, origin.y + m_rect.height);
    if (m_flipX) {
        std::swap(shown.x1, shown.x2);
    }
    if (m_flipY) {
        std::swap(shown.y1, shown.y2);
    }
    m_texels = {shown.x1 / m_textureSize.x, shown.y1 / m_textureSize.y, shown.x2 / m_textureSize.x,
                shown.y2 / m_textureSize.y};
}

// At least 1 each way, because the sizes are used as divisors.
hgeVector hgeSprite::SizeOf(HTEXTURE texture) const {
    return {static_cast<float>(std::max(m_hge->Texture_GetWidth(texture), 1)),
            static_cast<float>(std::max(m_hge->Texture_GetHeight(texture), 1))};
}

// Its own inverse as long as the flags and the rectangle stay the same: in a width of 32, a hot
// spot at 10 goes to 22, and a second call brings it back to 10.
void hgeSprite::MirrorHotSpot() {
    if (m_flipHotSpot && m_flipX) {
        m_hotSpot.x = m_rect.width - m_hotSpot.x;
    }
    if (m_flipHotSpot && m_flipY) {
        m_hotSpot.y = m_rect.height - m_hotSpot.y;
    }
}

hgeSprite::Corners hgeSprite::Place(float x, float y, float rotation, float scaleX, float scaleY) const {
    if (scaleY == 0) {
        scaleY = scaleX;
    }
    // Edges are measured from the hot spot, so scaling and turning leave that point at (x, y).
    // With width 32, hot spot 8 and scale 2, left is -16 and right is 48.
    const float left = -m_hotSpot.x * scaleX;
    const float top = -m_hotSpot.y * scaleY;
    const float right = (m_rect.width - m_hotSpot.x) * scaleX;
    const float bottom = (m_rect.height - m_hotSpot.y) * scaleY;
    // The general path would give the same corners with cosine 1 and sine 0; this one spares the
    // trigonometry and the loop.
    if (rotation == 0) {
        return CornersOf(x + left, y + top, x + right, y + bottom);
    }
    const float cosine = std::cos(rotation);
    const float sine = std::sin(rotation);
    Corners corners = CornersOf(left, top, right, bottom);
    for (hgeVector& corner : corners) {
        // Both coordinates are computed before the assignment, so the new y still uses the old x.
        corner = {x + corner.x * cosine - corner.y * sine, y + corner.x * sine + corner.y * cosine};
    }
    return corners;
}

// Converts the mask position to texture coordinates: 16 texels in a mask 64 wide give 0.25.
hgeVector hgeSprite::MaskOffset(hgeVector texelsPerPixel) const {
    if (!m_mask) {
        return {};
    }
    return {texelsPerPixel.x * m_maskPosition.x / m_maskSize.x, texelsPerPixel.y * m_maskPosition.y / m_maskSize.y};
}

void hgeSprite::DrawTurned(float x, float y, float rotation, float scaleX, float scaleY,
                           std::optional<Platform::Color> color) const {
    hgeVector maskOffset;
    // Unmasked sprites skip the sine and cosine here. The offset turns with the quad, but the
    // scale does not affect it.
    if (m_mask) {
        maskOffset = MaskOffset();
        maskOffset.Rotate(rotation);
    }
    Draw(Place(x, y, rotation, scaleX, scaleY), maskOffset, color);
}

void hgeSprite::Draw(const Corners& corners, hgeVector maskOffset, std::optional<Platform::Color> color) const {
    const Corners texels = CornersOf(m_texels.left, m_texels.top, m_texels.right, m_texels.bottom);
    const auto place = [&](hgeVertex* vertices, const Corners& maskTexels) {
        for (size_t i = 0; i < corners.size(); ++i) {
            vertices[i] = {corners[i].x,    corners[i].y,   m_z, color.value_or(m_colors[i]), texels[i].x, texels[i].y,
                           maskTexels[i].x, maskTexels[i].y};
        }
    };
    // A quad without a mask has nothing for the batch to work out, so it goes straight in.
    if (!m_mask) {
        // Without room the quad is dropped. Otherwise the vertices are written straight into the
        // place handed out, with no quad built in between.
        if (hgeVertex* room = m_hge->Gfx_QueueQuad(m_texture, m_blend)) {
            place(room, {});
        }
        return;
    }
    hgeQuad quad;
    place(quad.v.data(), CornersOf(m_maskTexels.left, m_maskTexels.top, m_maskTexels.right, m_maskTexels.bottom));
    quad.tex = m_texture;
    quad.blend = m_blend;
    quad.tex2 = m_mask;
    // The offset travels beside the vertices, whose mask coordinates stay those of the mask's
    // rectangle.
    quad.maskOffsetX = maskOffset.x;
    quad.maskOffsetY = maskOffset.y;
    m_hge->Gfx_RenderQuad(quad);
}
