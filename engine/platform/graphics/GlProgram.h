#pragma once

#include <optional>

#include "engine/platform/graphics/GraphicsDevice.h"

namespace Platform {

/// A shader program that does only what its features ask: a software driver pays for every step on every pixel.
class GlProgram {
public:
    enum Feature : unsigned { Textured = 1, AddColor = 2, Masked = 4, AlphaTest = 8 };
    static constexpr unsigned kVariants = 16;

    enum Attribute : unsigned { Position, VertexColor, TextureCoordinates, MaskCoordinates };
    enum Unit : unsigned { TextureUnit, MaskUnit };

    /// May change the program in use. The driver's complaints are logged.
    GlProgram(unsigned features, const GraphicsLog& log);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    bool IsLinked() const { return m_linked; }
    void Use() const;

    /// These two need the program to be in use.
    void SetProjection(const AffineMap& projection) { m_projection.Set(projection); }
    void SetMaskTransform(const AffineMap& transform) { m_maskTransform.Set(transform); }

private:
    struct MapUniform {
        void Set(const AffineMap& map);

        int location = -1;
        std::optional<AffineMap> value;
    };

    void Link(unsigned features, const GraphicsLog& log);

    unsigned m_id;
    bool m_linked = false;
    MapUniform m_projection, m_maskTransform;
};

}  // namespace Platform
