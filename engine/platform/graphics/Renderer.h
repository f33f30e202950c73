#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/graphics/GraphicsDevice.h"
#include "engine/platform/graphics/TextureStore.h"

namespace Platform {

/// Batches what is drawn and keeps the textures: the Gfx_ and Texture_ operations of HGE, which describes them.
/// Every operation is safe without a device; nothing is drawn then.
class Renderer {
public:
    explicit Renderer(GraphicsLog log);

    /// Starts drawing through the current OpenGL 3.3 context, on a window of the screen's size. Not while open.
    /// Returns the text of the failure, if any, for the caller to log and keep.
    [[nodiscard]] std::optional<std::string> Open(int screenWidth, int screenHeight);
    void Open(std::unique_ptr<GraphicsDevice> device, int screenWidth, int screenHeight);
    /// Draws through another device from now on, and hands the old one back. The textures keep their device names, so
    /// the new device must know them or ignore them: it serves to time the batching without the drawing.
    std::unique_ptr<GraphicsDevice> SwapDevice(std::unique_ptr<GraphicsDevice> device);
    /// Frees the device and every texture. Due while the context still exists.
    void Close();
    bool IsOpen() const { return m_device != nullptr; }

    /// The part of the window that the screen is scaled into; the rest is black. Due after Open.
    void SetViewport(const PixelRect& viewport, int windowWidth, int windowHeight);
    void SetTextureFilter(bool filter);
    void SetTextureClamp(bool clamp);
    /// Needs a context with a depth buffer.
    void SetZBuffer(bool zBuffer);

    bool BeginScene();
    /// Returns once the frame is drawn: true if a scene was open, and the buffers are to be swapped.
    bool EndScene();
    void Clear(Color color);
    void RenderLine(float x1, float y1, float x2, float y2, Color color, float z);
    void RenderTriple(const hgeTriple& triple);
    void RenderQuad(const hgeQuad& quad);
    /// Room for the four vertices of a quad without a second texture, for the caller to fill. Null outside a scene.
    hgeVertex* QueueQuad(HTEXTURE texture, int blend);
    hgeVertex* StartBatch(hgePrimitive kind, HTEXTURE texture, HTEXTURE mask, int blend, int* maxCount);
    void FinishBatch(int count);
    void SetClipping(int x, int y, int width, int height);
    void SetTransform(float x, float y, float dx, float dy, float rotation, float scaleX, float scaleY);

    /// A failure is logged and gives 0.
    HTEXTURE CreateTexture(int width, int height);
    /// Takes the bytes of an image file. A failure is logged and gives 0.
    HTEXTURE LoadTexture(std::string_view imageFile);
    void FreeTexture(HTEXTURE handle);
    int TextureWidth(HTEXTURE handle) const;
    int TextureHeight(HTEXTURE handle) const;
    Color* LockTexture(HTEXTURE handle, bool readOnly, int left, int top, int width, int height);
    void UnlockTexture(HTEXTURE handle);

private:
    /// Primitives with equal keys share a batch.
    struct BatchKey {
        bool operator==(const BatchKey&) const = default;

        hgePrimitive kind;
        HTEXTURE texture, mask;
        int blend;
    };

    void Queue(const BatchKey& key, std::span<const hgeVertex> vertices);
    /// Null outside a scene.
    hgeVertex* Reserve(const BatchKey& key, size_t count);
    void OpenBatch(const BatchKey& key);
    void Flush();
    void CloseBatchUsing(HTEXTURE handle);
    DeviceTexture PutOnDevice(HTEXTURE handle);
    AffineMap MaskTransformOf(const hgeQuad& quad) const;

    void SetOption(bool DeviceOptions::*option, bool value);
    void ChangeView(View view);
    HTEXTURE AddTexture(std::optional<Image> image);

    GraphicsLog m_log;
    std::unique_ptr<GraphicsDevice> m_device;
    TextureStore m_textures;
    DeviceOptions m_options;

    View m_view;
    PixelRect m_clipping;  ///< In the screen's pixels.
    bool m_hasBars = false;

    bool m_inScene = false;
    std::optional<BatchKey> m_batch;
    bool m_batchShows = false;  ///< False when one of its textures is gone.
    DrawState m_state;
    size_t m_vertexCount = 0;
    std::array<hgeVertex, GraphicsDevice::kMaxVertices> m_vertices;
};

}  // namespace Platform
