/*
 * Carries out the drawing calls of a graphics device through OpenGL. The constructor checks the
 * driver, then makes one vertex array, its two buffers and a sampler for each texture unit, all of
 * which stay bound. Draw picks a shader variant from the state, sets uniforms, textures and
 * blending, then uploads the vertices and draws them. Bindings, factors, depth writes and the
 * current program are mirrored in members so that repeated settings are skipped; a change made
 * past those members would leave them wrong. SetOptions and SetView supply the sampling, depth
 * test and coordinates that later draws use.
 */
#include "engine/platform/graphics/GlDevice.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <string>

namespace Platform {
namespace {

// In epoxy's form, ten times the major version plus the minor: 33 is 3.3.
constexpr int kNeededVersion = 33;
constexpr int kNeededTextureUnits = 2;
// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array<GLushort, 6> kQuadIndices{0, 1, 2, 2, 3, 0};

/// By BlendFactor. The screen counts as opaque, whether or not the window keeps an alpha channel.
constexpr std::array<GLenum, 10> kFactors{
    GL_ZERO, GL_ONE,  GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
    GL_ONE,  GL_ZERO, GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR,
};

std::string DriverText(GLenum name) {
    const GLubyte* text = glGetString(name);
    // glGetString may return null, from which no string can be made.
    return text ? reinterpret_cast<const char*>(text) : "";
}

int DriverNumber(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

void DescribeAttribute(GlProgram::Attribute attribute, GLint size, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
    glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(hgeVertex), reinterpret_cast<void*>(offset));
}

void ConfigureSampler(GLuint sampler, bool filter, bool clamp) {
    for (const GLenum name : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glSamplerParameteri(sampler, name, filter ? GL_LINEAR : GL_NEAREST);
    }
    for (const GLenum name : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glSamplerParameteri(sampler, name, clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);
    }
}

void SetClearColor(Color color) {
    const auto channel = [color](int shift) { return static_cast<float>((color >> shift) & 0xFF) / 255; };
    glClearColor(channel(16), channel(8), channel(0), 1);
}

/// OpenGL counts rows from the bottom.
PixelRect FromBottom(const PixelRect& rect, int windowHeight) {
    // In a window 600 high, a rectangle at y = 10 with a height of 100 starts at 600 - 10 - 100 =
    // 490.
    return {rect.x, windowHeight - rect.y - rect.height, rect.width, rect.height};
}

/// From the caller's coordinates to OpenGL's.
AffineMap Projection(const View& view, hgePrimitive kind) {
    // A line at whole coordinates would run between two rows of pixels, and drivers differ on which it lights.
    const float shift = kind == HGEPRIM_LINES ? 0.5F : 0;
    // Scales the screen to OpenGL's range of -1 to 1 and turns y upside down. With an identity
    // transform on an 800 by 600 screen, (0, 0) goes to (-1, 1) and (800, 600) to (1, -1).
    const float x = 2 / static_cast<float>(view.screenWidth);
    const float y = -2 / static_cast<float>(view.screenHeight);
    const AffineMap& map = view.transform;
    return {map.a * x, map.b * y, map.c * x, map.d * y, (map.tx + shift) * x - 1, (map.ty + shift) * y + 1};
}

bool TransparencyLeavesColor(const BlendState& blend) {
    // With an alpha of 0 the source adds nothing, and either of these destination factors is then
    // 1, so the old colour stays.
    return blend.source == BlendFactor::SourceAlpha &&
           (blend.destination == BlendFactor::InverseSourceAlpha || blend.destination == BlendFactor::One);
}

}  // namespace

GlDevice::GlDevice(GraphicsLog log) : m_log(std::move(log)) {
    // Comes first because it may throw, and nothing has been created yet.
    CheckDriver();
    m_maxTextureSide = DriverNumber(GL_MAX_TEXTURE_SIZE);
    CreateBuffers();
    CreateSamplers();
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    // At equal depth the later drawing wins, so pictures at one depth cover each other in the
    // order they are drawn.
    glDepthFunc(GL_LEQUAL);
}

GlDevice::~GlDevice() {
    // The programs are destroyed after this body, and OpenGL keeps a program alive as long as it
    // is in use.
    glUseProgram(0);
    glDeleteTextures(static_cast<GLsizei>(m_textures.size()), m_textures.data());
    glDeleteSamplers(static_cast<GLsizei>(m_samplers.size()), m_samplers.data());
    glDeleteVertexArrays(1, &m_vertexArray);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
}

DeviceTexture GlDevice::CreateTexture(const Image& image) {
    DeviceTexture& texture = m_textures.emplace_back();
    glGenTextures(1, &texture);
    Bind(GlProgram::TextureUnit, texture);
    // Without this a driver may set room aside for mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // The row length stays set between uploads, so each upload sets its own.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, image.width);
    // This format and type take a pixel as one 32-bit number with alpha in the top byte, as Color
    // is packed.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 image.pixels.data());
    return texture;
}

void GlDevice::UpdateTexture(DeviceTexture texture, const Image& image, const PixelRect& region) {
    Bind(GlProgram::TextureUnit, texture);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, image.width);
    // The pointer starts at the region's first pixel, and the row length of the whole image leads
    // from one row of the region to the next.
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height, GL_BGRA,
                    GL_UNSIGNED_INT_8_8_8_8_REV, &image.At(region.x, region.y));
}

void GlDevice::DeleteTexture(DeviceTexture texture) {
    glDeleteTextures(1, &texture);
    std::erase(m_textures, texture);
    // OpenGL has unbound it, and may give its name to the next texture.
    for (DeviceTexture& bound : m_bound) {
        if (bound == texture) {
            bound = 0;
        }
    }
}

void GlDevice::SetOptions(const DeviceOptions& options) {
    ConfigureSampler(m_samplers[GlProgram::TextureUnit], options.filter, options.clamp);
    // Clear, SetDepthWrites and FeaturesFor go by this too, so it must change together with
    // OpenGL's own switch.
    m_depthTest = options.depthTest;
    (m_depthTest ? glEnable : glDisable)(GL_DEPTH_TEST);
}

void GlDevice::SetView(const View& view) {
    m_view = view;
    const PixelRect viewport = FromBottom(view.viewport, view.windowHeight);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    const PixelRect clip = FromBottom(view.clip, view.windowHeight);
    glScissor(clip.x, clip.y, clip.width, clip.height);
}

void GlDevice::ClearWindow() {
    // glClear keeps to the scissor rectangle, which would leave whatever lies outside the view's
    // clip uncleared.
    glDisable(GL_SCISSOR_TEST);
    Clear(kBlack);
    glEnable(GL_SCISSOR_TEST);
}

void GlDevice::Clear(Color color) {
    SetClearColor(color);
    // glClear respects the depth mask, so with writes off the old depths would stay. The next Draw
    // sets the mask to what its blending asks for.
    SetDepthWrites(true);
    glClear(m_depthTest ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT);
}

void GlDevice::Draw(const DrawState& state, std::span<const hgeVertex> vertices) {
    // This must precede the uniforms below, which go to the program in use. If the driver refused
    // the variant, the batch is dropped.
    GlProgram* program = UseProgram(FeaturesFor(state));
    if (!program) {
        return;
    }
    program->SetProjection(Projection(m_view, state.kind));
    program->SetMaskTransform(state.maskTransform);
    Bind(GlProgram::TextureUnit, state.texture);
    Bind(GlProgram::MaskUnit, state.mask);
    SetBlend(state.blend);

    // Fresh storage for each batch: the driver need not wait for the one before.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    if (state.kind == HGEPRIM_QUADS) {
        // Eight vertices make 8 / 4 * 6 = 12 indices; the vertices of an incomplete quad are left
        // out. The index buffer covers kMaxVertices, so a batch of quads must not be larger.
        const size_t indices = vertices.size() / HGEPRIM_QUADS * kQuadIndices.size();
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices), GL_UNSIGNED_SHORT, nullptr);
    } else {
        glDrawArrays(state.kind == HGEPRIM_LINES ? GL_LINES : GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    }
}

void GlDevice::Finish() {
    glFinish();
}

void GlDevice::CheckDriver() const {
    const int version = epoxy_gl_version();
    // The driver is logged before the checks, so the log names it even when it is turned down.
    m_log("D3D Driver: " + DriverText(GL_VENDOR));
    m_log("Description: " + DriverText(GL_RENDERER));
    m_log("Version: " + std::to_string(version / 10) + "." + std::to_string(version % 10) + ".0.0");
    if (version < kNeededVersion) {
        throw Failure("Can't create D3D device");
    }
    const int textureUnits = DriverNumber(GL_MAX_TEXTURE_IMAGE_UNITS);
    m_log("MaxSimultaneousTextures: " + std::to_string(textureUnits));
    if (textureUnits < kNeededTextureUnits) {
        throw Failure("Single pass multitexturing not supported");
    }
}

void GlDevice::CreateBuffers() {
    glGenVertexArrays(1, &m_vertexArray);
    // It stays bound for good and records the attributes and the index buffer. Draw can thus renew
    // the vertex buffer's storage without describing the attributes again, as the buffer keeps its
    // name.
    glBindVertexArray(m_vertexArray);

    glGenBuffers(1, &m_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    // Reserving room for the largest batch brings a lack of memory to light here.
    glBufferData(GL_ARRAY_BUFFER, kMaxVertices * sizeof(hgeVertex), nullptr, GL_STREAM_DRAW);
    if (glGetError() == GL_OUT_OF_MEMORY) {
        throw Failure("Can't create D3D vertex buffer");
    }
    DescribeAttribute(GlProgram::Position, 3, GL_FLOAT, offsetof(hgeVertex, x));
    // GL_BGRA in place of a count swaps red and blue, so the shader gets a packed colour in the
    // order red, green, blue, alpha.
    DescribeAttribute(GlProgram::VertexColor, GL_BGRA, GL_UNSIGNED_BYTE, offsetof(hgeVertex, col));
    DescribeAttribute(GlProgram::TextureCoordinates, 2, GL_FLOAT, offsetof(hgeVertex, tx));
    DescribeAttribute(GlProgram::MaskCoordinates, 2, GL_FLOAT, offsetof(hgeVertex, tx2));

    std::vector<GLushort> indices;
    for (int first = 0; first < kMaxVertices; first += HGEPRIM_QUADS) {
        for (const GLushort corner : kQuadIndices) {
            // The second quad gets 4, 5, 6, 6, 7, 4. Indices have 16 bits, so kMaxVertices must
            // not exceed 65536.
            indices.push_back(static_cast<GLushort>(first + corner));
        }
    }
    glGenBuffers(1, &m_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
    if (glGetError() == GL_OUT_OF_MEMORY) {
        throw Failure("Can't create D3D index buffer");
    }
}

void GlDevice::CreateSamplers() {
    glGenSamplers(static_cast<GLsizei>(m_samplers.size()), m_samplers.data());
    for (const GlProgram::Unit unit : {GlProgram::TextureUnit, GlProgram::MaskUnit}) {
        // A bound sampler overrides the texture's own filter and wrap settings, so CreateTexture
        // sets none. The one for pictures is configured by SetOptions.
        glBindSampler(unit, m_samplers[unit]);
    }
    ConfigureSampler(m_samplers[GlProgram::MaskUnit], /*filter=*/false, /*clamp=*/true);
}

/// With no texture the last one stays bound, since the program does not sample it.
void GlDevice::Bind(GlProgram::Unit unit, DeviceTexture texture) {
    // The test for no texture comes before the exchange, so m_bound still names what is really
    // bound.
    if (!texture || std::exchange(m_bound[unit], texture) == texture) {
        return;
    }
    if (unit == GlProgram::TextureUnit) {
        glBindTexture(GL_TEXTURE_2D, texture);
        return;
    }
    // Uploads count on the first unit being the active one.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glActiveTexture(GL_TEXTURE0);
}

void GlDevice::SetDepthWrites(bool write) {
    // Without the depth test OpenGL writes no depth at all, so the mask can wait. Leaving
    // m_depthWrites alone keeps it equal to the mask that was last set.
    if (m_depthTest && std::exchange(m_depthWrites, write) != write) {
        glDepthMask(write ? GL_TRUE : GL_FALSE);
    }
}

void GlDevice::SetBlend(const BlendState& blend) {
    const std::pair factors(blend.source, blend.destination);
    // The factors are empty at first, so the first call sets them in any case.
    if (std::exchange(m_factors, factors) != factors) {
        glBlendFunc(kFactors[static_cast<size_t>(blend.source)], kFactors[static_cast<size_t>(blend.destination)]);
    }
    SetDepthWrites(blend.writeDepth);
}

unsigned GlDevice::FeaturesFor(const DrawState& state) const {
    unsigned features = 0;
    if (state.texture) {
        // Adding the colour has a meaning only with a texel to add it to.
        features |= state.blend.addColor ? GlProgram::Textured | GlProgram::AddColor : GlProgram::Textured;
    }
    if (state.mask) {
        features |= GlProgram::Masked;
    }
    // Transparent pixels must leave no trace, and mostly the blending sees to that.
    if (!TransparencyLeavesColor(state.blend) || (m_depthTest && state.blend.writeDepth)) {
        features |= GlProgram::AlphaTest;
    }
    return features;
}

GlProgram* GlDevice::UseProgram(unsigned features) {
    std::optional<GlProgram>& program = m_programs[features];
    if (!program) {
        program.emplace(features, m_log);
    }
    // A refused program keeps its slot, so it is neither compiled nor logged again. It never made
    // itself current, so m_program still holds.
    if (!program->IsLinked()) {
        return nullptr;
    }
    if (std::exchange(m_program, &*program) != &*program) {
        program->Use();
    }
    return &*program;
}

}  // namespace Platform
