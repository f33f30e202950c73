/*
 * Builds one shader program for a combination of features and sets its uniforms. Both shaders are
 * compiled behind a preamble that turns the feature bits into macros, so unused features cost
 * nothing when drawing. The constructor links the program and, if that worked, makes it current to
 * look up its uniforms. After a failure the object exists but is not linked, which the caller must
 * check before using it.
 */
#include "engine/platform/graphics/GlProgram.h"

#include <epoxy/gl.h>

#include <array>
#include <string>

namespace Platform {
namespace {

// Depth comes in as 0 to 1 and leaves as OpenGL's -1 to 1, so 0.5 becomes 0.
constexpr const char* kVertexShader = R"(
uniform mat3x2 projection;
uniform mat3x2 maskTransform;
in vec3 position;
in vec4 vertexColor;
in vec2 textureCoordinates;
in vec2 maskCoordinates;
out vec4 tint;
out vec2 onTexture;
out vec2 onMask;

void main() {
    gl_Position = vec4(projection * vec3(position.xy, 1), position.z * 2 - 1, 1);
    tint = vertexColor;
    onTexture = textureCoordinates;
    onMask = maskTransform * vec3(maskCoordinates, 1);
}
)";

// The alpha test drops what would round to 0 in eight bits, that is, anything below half a step of
// 1/255. It comes last, so the mask's alpha counts as well.
constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
uniform sampler2D mask;
in vec4 tint;
in vec2 onTexture;
in vec2 onMask;
out vec4 color;

void main() {
#if TEXTURED && ADD_COLOR
    vec4 texel = texture(picture, onTexture);
    color = vec4(min(texel.rgb + tint.rgb, 1), texel.a * tint.a);
#elif TEXTURED
    color = texture(picture, onTexture) * tint;
#else
    color = tint;
#endif
#if MASKED
    color *= texture(mask, onMask);
#endif
#if ALPHA_TEST
    if (color.a < 0.5 / 255) discard;
#endif
}
)";

std::string Preamble(unsigned features) {
    const auto define = [features](const std::string& name, GlProgram::Feature feature) {
        return "#define " + name + ((features & feature) ? " 1\n" : " 0\n");
    };
    // The version must come before anything else in the source. Each macro is defined even when it
    // is 0, because GLSL does not accept an undefined name in #if.
    return "#version 330 core\n" + define("TEXTURED", GlProgram::Textured) + define("ADD_COLOR", GlProgram::AddColor) +
           define("MASKED", GlProgram::Masked) + define("ALPHA_TEST", GlProgram::AlphaTest);
}

void AttachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked here and goes away with the program. A compile error is
    // not looked at; it makes the link fail, which Link reports.
    glDeleteShader(shader);
}

}  // namespace

GlProgram::GlProgram(unsigned features, const GraphicsLog& log) : m_id(glCreateProgram()) {
    Link(features, log);
    if (m_linked) {
        Use();
        m_projection.location = glGetUniformLocation(m_id, "projection");
        m_maskTransform.location = glGetUniformLocation(m_id, "maskTransform");
        // The picture needs no such call: samplers start at unit 0, which is the one for textures.
        glUniform1i(glGetUniformLocation(m_id, "mask"), MaskUnit);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(m_id);
}

void GlProgram::Use() const {
    glUseProgram(m_id);
}

void GlProgram::Link(unsigned features, const GraphicsLog& log) {
    const std::string preamble = Preamble(features);
    AttachShader(m_id, GL_VERTEX_SHADER, preamble + kVertexShader);
    AttachShader(m_id, GL_FRAGMENT_SHADER, preamble + kFragmentShader);
    // Locations take effect at the next link, so they must be set before it. Being the same in
    // every variant, they let one vertex array serve them all.
    glBindAttribLocation(m_id, Position, "position");
    glBindAttribLocation(m_id, VertexColor, "vertexColor");
    glBindAttribLocation(m_id, TextureCoordinates, "textureCoordinates");
    glBindAttribLocation(m_id, MaskCoordinates, "maskCoordinates");
    glLinkProgram(m_id);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_id, GL_LINK_STATUS, &linked);
    m_linked = linked == GL_TRUE;
    if (!m_linked) {
        std::array<char, 1024> complaint{};
        glGetProgramInfoLog(m_id, complaint.size(), nullptr, complaint.data());
        log(std::string("Can't create shader: ") + complaint.data());
    }
}

void GlProgram::MapUniform::Set(const AffineMap& map) {
    // The location is negative if the linked program does not use the uniform, as may happen to
    // the mask's map in a variant without a mask. Uniforms belong to their program, so each
    // program remembers its own last value.
    if (location >= 0 && value != map) {
        value = map;
        // Three columns of two numbers, the last being the translation: x becomes a * x + c * y +
        // tx.
        const std::array columns{map.a, map.b, map.c, map.d, map.tx, map.ty};
        glUniformMatrix3x2fv(location, 1, GL_FALSE, columns.data());
    }
}

}  // namespace Platform
