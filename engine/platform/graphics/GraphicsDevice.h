#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/platform/Primitives.h"
#include "engine/platform/graphics/Blend.h"
#include "engine/platform/graphics/Image.h"
#include "engine/platform/graphics/PixelRect.h"

namespace Platform {

using GraphicsLog = std::function<void(std::string_view line)>;

/// The device's own name for a texture; 0 is none.
using DeviceTexture = unsigned;

/// Maps (x, y) to (x·a + y·c + tx, x·b + y·d + ty).
struct AffineMap {
    bool operator==(const AffineMap&) const = default;

    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

/// Where on the window the drawing lands. Rectangles are in the window's pixels.
struct View {
    bool operator==(const View&) const = default;

    int screenWidth = 1, screenHeight = 1;
    int windowHeight = 1;
    PixelRect viewport;
    PixelRect clip;
    AffineMap transform;  ///< In the screen's pixels.
};

struct DeviceOptions {
    bool operator==(const DeviceOptions&) const = default;

    bool filter = true;
    bool clamp = false;
    bool depthTest = false;
};

/// What the primitives of one batch share.
struct DrawState {
    hgePrimitive kind = HGEPRIM_QUADS;
    DeviceTexture texture = 0;
    DeviceTexture mask = 0;
    AffineMap maskTransform;
    BlendState blend;
};

/// The back end of the renderer. It is told only of changes, and draws whole batches. Its textures go with it.
class GraphicsDevice {
public:
    static constexpr int kMaxVertices = 4000;

    virtual ~GraphicsDevice() = default;

    virtual int MaxTextureSide() const = 0;
    virtual DeviceTexture CreateTexture(const Image& image) = 0;
    virtual void UpdateTexture(DeviceTexture texture, const Image& image, const PixelRect& region) = 0;
    virtual void DeleteTexture(DeviceTexture texture) = 0;

    virtual void SetOptions(const DeviceOptions& options) = 0;
    virtual void SetView(const View& view) = 0;

    /// Blackens the whole window, whatever the view.
    virtual void ClearWindow() = 0;
    /// Fills the view's clip rectangle.
    virtual void Clear(Color color) = 0;
    virtual void Draw(const DrawState& state, std::span<const hgeVertex> vertices) = 0;
    /// Returns when everything has been drawn.
    virtual void Finish() = 0;
};

}  // namespace Platform
