#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/platform/graphics/GlProgram.h"
#include "engine/platform/graphics/GraphicsDevice.h"

namespace Platform {

/// Draws through the current OpenGL 3.3 context, which must outlive it. It remembers the state that it has set and
/// never sets it twice, so nobody else may change that state.
class GlDevice final : public GraphicsDevice {
public:
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Logs what the driver is. Throws a Failure if it will not do.
    explicit GlDevice(GraphicsLog log);
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;
    ~GlDevice() override;

    int MaxTextureSide() const override { return m_maxTextureSide; }
    DeviceTexture CreateTexture(const Image& image) override;
    void UpdateTexture(DeviceTexture texture, const Image& image, const PixelRect& region) override;
    void DeleteTexture(DeviceTexture texture) override;

    void SetOptions(const DeviceOptions& options) override;
    void SetView(const View& view) override;

    void ClearWindow() override;
    void Clear(Color color) override;
    void Draw(const DrawState& state, std::span<const hgeVertex> vertices) override;
    void Finish() override;

private:
    void CheckDriver() const;
    void CreateBuffers();
    void CreateSamplers();

    void Bind(GlProgram::Unit unit, DeviceTexture texture);
    void SetDepthWrites(bool write);
    void SetBlend(const BlendState& blend);
    unsigned FeaturesFor(const DrawState& state) const;
    /// Null if the driver refuses it.
    GlProgram* UseProgram(unsigned features);

    GraphicsLog m_log;
    int m_maxTextureSide = 0;
    unsigned m_vertexArray = 0, m_vertexBuffer = 0, m_indexBuffer = 0;
    std::array<unsigned, 2> m_samplers{};                                   ///< By unit.
    std::array<std::optional<GlProgram>, GlProgram::kVariants> m_programs;  ///< By features; compiled on first use.
    std::vector<DeviceTexture> m_textures;

    View m_view;
    bool m_depthTest = false;
    bool m_depthWrites = true;
    std::optional<std::pair<BlendFactor, BlendFactor>> m_factors;
    std::array<DeviceTexture, 2> m_bound{};  ///< By unit.
    const GlProgram* m_program = nullptr;
};

}  // namespace Platform
