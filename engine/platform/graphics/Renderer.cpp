/*
 * Gathers lines, triples and quads into batches for a GraphicsDevice, and keeps each texture's
 * pixels in main memory. Single primitives go through Reserve, which adds to the current batch
 * while the key stays the same and there is room; otherwise OpenBatch flushes and sets up m_state
 * for the next one. Since queued vertices are drawn later, whatever changes the device's options,
 * view or textures must flush first. Batches are opened only within a scene, and BeginScene needs
 * a device, so the batching code doesn't check for one.
 */
#include "engine/platform/graphics/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/platform/graphics/GlDevice.h"
#include "engine/platform/graphics/ImageFile.h"

namespace Platform {
namespace {

constexpr std::string_view kTextureFailure = "Can't create texture";

/// The part of the rectangle that lies within (0, 0, width, height).
PixelRect Cut(const PixelRect& rect, int width, int height) {
    // The length is 64-bit so that start + length can't overflow. A start of -10 with a length of
    // 30 and a limit of 100 gives (0, 20); a negative length gives an empty span.
    const auto cutSpan = [](int start, std::int64_t length, int limit) {
        const int first = std::clamp(start, 0, limit);
        return std::pair(first, static_cast<int>(std::clamp<std::int64_t>(start + length, first, limit)) - first);
    };
    const auto [x, cutWidth] = cutSpan(rect.x, rect.width, width);
    const auto [y, cutHeight] = cutSpan(rect.y, rect.height, height);
    return {x, y, cutWidth, cutHeight};
}

PixelRect Enclosing(const PixelRect& a, const PixelRect& b) {
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

/// Rounds each edge by itself, so that rectangles which touch on the screen touch on the window.
PixelRect ScreenToWindow(const PixelRect& rect, const View& view) {
    // Adding half the divisor rounds to the nearest for values from 0 up, and the clipping passed
    // in has been cut to the screen. From 800 to 1200, edge 1 lands on (1200 + 400) / 800 = 2 and
    // edge 2 on 3.
    const auto scale = [](int value, int from, int to) { return (value * to + from / 2) / from; };
    const int left = scale(rect.x, view.screenWidth, view.viewport.width);
    const int top = scale(rect.y, view.screenHeight, view.viewport.height);
    const int right = scale(rect.x + rect.width, view.screenWidth, view.viewport.width);
    const int bottom = scale(rect.y + rect.height, view.screenHeight, view.viewport.height);
    return {view.viewport.x + left, view.viewport.y + top, right - left, bottom - top};
}

}  // namespace

Renderer::Renderer(GraphicsLog log) : m_log(std::move(log)) {}

std::optional<std::string> Renderer::Open(int screenWidth, int screenHeight) {
    try {
        Open(std::make_unique<GlDevice>(m_log), screenWidth, screenHeight);
        return std::nullopt;
    } catch (const GlDevice::Failure& failure) {
        return failure.what();
    }
}

void Renderer::Open(std::unique_ptr<GraphicsDevice> device, int screenWidth, int screenHeight) {
    m_device = std::move(device);
    m_device->SetOptions(m_options);
    m_state = {};
    // An emptied view differs from the one SetViewport builds, so ChangeView is sure to tell the
    // new device.
    m_view = {};
    m_view.screenWidth = std::max(screenWidth, 1);
    m_view.screenHeight = std::max(screenHeight, 1);
    m_clipping = {0, 0, m_view.screenWidth, m_view.screenHeight};
    SetViewport(m_clipping, m_view.screenWidth, m_view.screenHeight);
}

std::unique_ptr<GraphicsDevice> Renderer::SwapDevice(std::unique_ptr<GraphicsDevice> device) {
    Flush();
    std::swap(device, m_device);
    if (m_device) {
        m_device->SetOptions(m_options);
        m_device->SetView(m_view);
    }
    return device;
}

void Renderer::Close() {
    m_inScene = false;
    m_batch.reset();
    m_vertexCount = 0;
    m_textures.Clear();
    m_device.reset();
}

void Renderer::SetViewport(const PixelRect& viewport, int windowWidth, int windowHeight) {
    m_hasBars = viewport != PixelRect{0, 0, windowWidth, windowHeight};
    View view = m_view;
    view.viewport = viewport;
    view.windowHeight = windowHeight;
    ChangeView(view);
}

void Renderer::SetTextureFilter(bool filter) {
    SetOption(&DeviceOptions::filter, filter);
}

void Renderer::SetTextureClamp(bool clamp) {
    SetOption(&DeviceOptions::clamp, clamp);
}

void Renderer::SetZBuffer(bool zBuffer) {
    SetOption(&DeviceOptions::depthTest, zBuffer);
}

bool Renderer::BeginScene() {
    if (!m_device || m_inScene) {
        return false;
    }
    m_inScene = true;
    // Clear fills no more than the clip rectangle, which lies inside the viewport, so the bars
    // need this.
    if (m_hasBars) {
        m_device->ClearWindow();
    }
    return true;
}

bool Renderer::EndScene() {
    if (!m_inScene) {
        return false;
    }
    Flush();
    m_batch.reset();
    m_inScene = false;
    m_device->Finish();
    return true;
}

void Renderer::Clear(Color color) {
    if (m_device) {
        Flush();
        m_device->Clear(color);
    }
}

void Renderer::RenderLine(float x1, float y1, float x2, float y2, Color color, float z) {
    Queue({HGEPRIM_LINES, 0, 0, BLEND_DEFAULT}, std::array{hgeVertex{x1, y1, z, color}, hgeVertex{x2, y2, z, color}});
}

void Renderer::RenderTriple(const hgeTriple& triple) {
    Queue({HGEPRIM_TRIPLES, triple.tex, 0, triple.blend}, triple.v);
}

void Renderer::RenderQuad(const hgeQuad& quad) {
    // This must come before the mask transform is set: it may flush the previous batch, which is
    // still to be drawn with its own transform.
    Queue({HGEPRIM_QUADS, quad.tex, quad.tex2, quad.blend}, quad.v);
    if (quad.tex2) {
        // A batch has one mask transform: its last quad's.
        m_state.maskTransform = MaskTransformOf(quad);
    }
}

hgeVertex* Renderer::QueueQuad(HTEXTURE texture, int blend) {
    // A primitive's kind is also its number of vertices, here 4. They are counted at once, so the
    // caller must fill them before anything flushes.
    return Reserve({HGEPRIM_QUADS, texture, 0, blend}, HGEPRIM_QUADS);
}

hgeVertex* Renderer::StartBatch(hgePrimitive kind, HTEXTURE texture, HTEXTURE mask, int blend, int* maxCount) {
    if (!m_inScene) {
        return nullptr;
    }
    // Flushes even if the key is unchanged, as the caller writes from the start of m_vertices. The
    // count then stays 0 until FinishBatch, so a flush in between draws none of them.
    OpenBatch({kind, texture, mask, blend});
    *maxCount = GraphicsDevice::kMaxVertices / kind;
    return m_vertices.data();
}

void Renderer::FinishBatch(int count) {
    if (m_batch) {
        // The count is of primitives, not vertices: for triples the cap is 4000 / 3 = 1333, which
        // makes 3999 vertices.
        m_vertexCount = std::clamp(count, 0, GraphicsDevice::kMaxVertices / m_batch->kind) * m_batch->kind;
    }
}

void Renderer::SetClipping(int x, int y, int width, int height) {
    const PixelRect screen{0, 0, m_view.screenWidth, m_view.screenHeight};
    m_clipping = width == 0 ? screen : Cut({x, y, width, height}, screen.width, screen.height);
    ChangeView(m_view);
}

void Renderer::SetTransform(float x, float y, float dx, float dy, float rotation, float scaleX, float scaleY) {
    View view = m_view;
    AffineMap& map = view.transform;
    map = {};
    if (scaleX != 0) {
        const float cosine = std::cos(rotation);
        const float sine = std::sin(rotation);
        map = {scaleX * cosine, -scaleX * sine, scaleY * sine, scaleY * cosine};
        // The offset sends the pivot (x, y) to (x + dx, y + dy). With a pivot of (100, 50), dx =
        // 10, dy = 0, no rotation and scales of 2, tx is 110 - 200 = -90, so x = 100 maps to 200 -
        // 90 = 110.
        map.tx = x + dx - (x * map.a + y * map.c);
        map.ty = y + dy - (x * map.b + y * map.d);
    }
    ChangeView(view);
}

HTEXTURE Renderer::CreateTexture(int width, int height) {
    return AddTexture(Image::IsSaneSize(width, height) ? std::optional(Image(width, height)) : std::nullopt);
}

HTEXTURE Renderer::LoadTexture(std::string_view imageFile) {
    return AddTexture(DecodeImage(imageFile));
}

void Renderer::FreeTexture(HTEXTURE handle) {
    const Texture* texture = m_textures.Find(handle);
    if (!texture) {
        return;
    }
    // The queued vertices need the texture once more. Forgetting the batch makes a later draw with
    // the stale handle open a new one, which doesn't show.
    CloseBatchUsing(handle);
    if (texture->onDevice) {
        m_device->DeleteTexture(texture->onDevice);
    }
    m_textures.Remove(handle);
}

int Renderer::TextureWidth(HTEXTURE handle) const {
    const Texture* texture = m_textures.Find(handle);
    return texture ? texture->image.width : 0;
}

int Renderer::TextureHeight(HTEXTURE handle) const {
    const Texture* texture = m_textures.Find(handle);
    return texture ? texture->image.height : 0;
}

Color* Renderer::LockTexture(HTEXTURE handle, bool readOnly, int left, int top, int width, int height) {
    Texture* texture = m_textures.Find(handle);
    if (!texture) {
        return nullptr;
    }
    Image& image = texture->image;
    const PixelRect whole{0, 0, image.width, image.height};
    const PixelRect region = width == 0 ? whole : PixelRect{left, top, width, height};
    if (region.height == 0 || Cut(region, image.width, image.height) != region) {
        return nullptr;
    }
    if (!readOnly) {
        texture->written = Enclosing(texture->written.value_or(region), region);
    }
    // The pointer leads into the whole image, so rows lie image.width apart even for a small
    // region. A region that reaches outside is refused, not cut.
    return &image.At(region.x, region.y);
}

void Renderer::UnlockTexture(HTEXTURE handle) {
    Texture* texture = m_textures.Find(handle);
    if (!texture) {
        return;
    }
    const std::optional<PixelRect> written = std::exchange(texture->written, std::nullopt);
    // Vertices already queued must be drawn with the old pixels. A texture not yet on the device
    // needs no update, since PutOnDevice will pass on the whole image.
    if (written && texture->onDevice) {
        CloseBatchUsing(handle);
        m_device->UpdateTexture(texture->onDevice, texture->image, *written);
    }
}

void Renderer::Queue(const BatchKey& key, std::span<const hgeVertex> vertices) {
    if (hgeVertex* room = Reserve(key, vertices.size())) {
        std::ranges::copy(vertices, room);
    }
}

hgeVertex* Renderer::Reserve(const BatchKey& key, size_t count) {
    if (!m_inScene) {
        return nullptr;
    }
    if (m_batch != key || m_vertexCount + count > m_vertices.size()) {
        OpenBatch(key);
    }
    hgeVertex* room = &m_vertices[m_vertexCount];
    m_vertexCount += count;
    return room;
}

void Renderer::OpenBatch(const BatchKey& key) {
    Flush();
    m_batch = key;
    m_state.kind = key.kind;
    m_state.blend.Apply(key.blend);
    m_state.texture = PutOnDevice(key.texture);
    m_state.mask = PutOnDevice(key.mask);
    // Handle 0 asks for no texture and doesn't hide the batch. Any other handle that yields no
    // device texture does: the vertices are still gathered, then dropped by Flush.
    m_batchShows = (m_state.texture || !key.texture) && (m_state.mask || !key.mask);
}

void Renderer::Flush() {
    if (m_vertexCount > 0 && m_batchShows) {
        m_device->Draw(m_state, std::span(m_vertices).first(m_vertexCount));
    }
    // The batch stays open, so primitives with the same key can go on filling it after a change of
    // view or options.
    m_vertexCount = 0;
}

void Renderer::CloseBatchUsing(HTEXTURE handle) {
    if (m_batch && (m_batch->texture == handle || m_batch->mask == handle)) {
        Flush();
        m_batch.reset();
    }
}

DeviceTexture Renderer::PutOnDevice(HTEXTURE handle) {
    Texture* texture = m_textures.Find(handle);
    if (!texture) {
        return 0;
    }
    if (!texture->onDevice) {
        texture->onDevice = m_device->CreateTexture(texture->image);
    }
    return texture->onDevice;
}

/// Scaled so that one texel of the mask covers one texel of the picture.
AffineMap Renderer::MaskTransformOf(const hgeQuad& quad) const {
    const auto texels = [](int size, float from, float to) {
        return static_cast<float>(std::max(size, 1)) * (to - from);
    };
    const auto& v = quad.v;
    AffineMap map;
    // A picture 256 wide used from 0 to 0.5 spans 128 texels, and a mask 64 wide used from 0 to 1
    // spans 64, so the factor is 2 and the mask coordinates run to 2. A maskScaleX of 2 brings it
    // back to 1.
    map.a = texels(TextureWidth(quad.tex), v[0].tx, v[1].tx) / texels(TextureWidth(quad.tex2), v[0].tx2, v[1].tx2) /
            quad.maskScaleX;
    map.d = texels(TextureHeight(quad.tex), v[1].ty, v[2].ty) / texels(TextureHeight(quad.tex2), v[1].ty2, v[2].ty2) /
            quad.maskScaleY;
    map.tx = -quad.maskOffsetX;
    map.ty = -quad.maskOffsetY;
    return map;
}

void Renderer::SetOption(bool DeviceOptions::*option, bool value) {
    // The value is kept without a device too, for Open to pass on.
    if (std::exchange(m_options.*option, value) != value && m_device) {
        Flush();
        m_device->SetOptions(m_options);
    }
}

void Renderer::ChangeView(View view) {
    view.clip = ScreenToWindow(m_clipping, view);
    if (view != m_view && m_device) {
        Flush();
        m_view = view;
        m_device->SetView(view);
    }
}

HTEXTURE Renderer::AddTexture(std::optional<Image> image) {
    if (!image || (m_device && std::max(image->width, image->height) > m_device->MaxTextureSide())) {
        m_log(kTextureFailure);
        return 0;
    }
    return m_textures.Add(std::move(*image));
}

}  // namespace Platform
