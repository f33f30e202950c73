/*
 * Starts the real engine in a temporary folder and steps it a frame at a time, and supplies the
 * pared-down rivals it is timed against: quads sent straight to OpenGL and a hand-written Lua
 * userdata. Engine::Instance has to come first, because its first call makes the folder, the
 * window, the OpenGL context and the Lua state that the rivals work in. BareQuads shares that
 * context with the engine, so it saves four bindings and puts them back.
 */
#include "bench/Harness.h"

#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "engine/core/script/LuaVM.h"
#include "engine/platform/HGE_Impl.h"
#include "engine/platform/files/Files.h"
#include "src/ScriptBindings.h"

namespace Bench {
namespace {

// The vertex shader below has the halves of these, 512 and 384, written into it, so they change
// together.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

void MakeFolderOf(const std::filesystem::path& path) {
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    MakeFolderOf(path);
    std::ofstream(path, std::ios::binary) << text;
}

void WritePicture(const std::filesystem::path& path, int width, int height) {
    MakeFolderOf(path);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* texels = static_cast<Uint32*>(surface->pixels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The pitch is in bytes, so a quarter of it is the row length in texels. Red grows to
            // the right and green downwards: in the picture 12 wide, the last texel of the top row
            // gets 11 * 255 / 12 = 233 and is 0xFFE90000.
            texels[y * surface->pitch / 4 + x] = 0xFF000000U | ((x * 255 / width) << 16U) | ((y * 255 / height) << 8U);
        }
    }
    SDL_SaveBMP(surface, path.c_str());
    SDL_FreeSurface(surface);
}

class BenchApplication : public Orvane::CApplication {
public:
    explicit BenchApplication(const std::filesystem::path& userFolder) {
        m_settings.userFolder = (userFolder / "").string();
        m_settings.screenWidth = kScreenWidth;
        m_settings.screenHeight = kScreenHeight;
        m_settings.resourceScript = "data/Resource/main.res";
    }
};

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// Turns screen pixels, with y downwards, into OpenGL's range: x 0, 512 and 1024 become -1, 0 and
// 1, while y 0 and 768 become 1 and -1. Colours are 0xAARRGGBB words, which a little-endian
// machine stores as blue, green, red, alpha, hence the swizzle.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
out vec4 tint;
out vec2 texel;
void main() {
    gl_Position = vec4(position.x / 512.0 - 1.0, 1.0 - position.y / 384.0, 0.0, 1.0);
    tint = color.bgra;
    texel = uv;
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec4 tint;
in vec2 texel;
out vec4 colour;
uniform sampler2D picture;
void main() { colour = texture(picture, texel) * tint; }
)";

constexpr const char* kBarePoint = "BarePoint";

int SetBarePoint(lua_State* lua) {
    auto* point = static_cast<BarePoint*>(luaL_checkudata(lua, 1, kBarePoint));
    point->x = luaL_checknumber(lua, 2);
    point->y = luaL_checknumber(lua, 3);
    return 0;
}

int NewBarePoint(lua_State* lua) {
    // Lua owns the memory and frees it with the userdata; BarePoint has nothing to destroy, so the
    // metatable needs no `__gc`.
    new (lua_newuserdata(lua, sizeof(BarePoint))) BarePoint;
    luaL_getmetatable(lua, kBarePoint);
    lua_setmetatable(lua, -2);
    return 1;
}

void DescribeAttribute(GLuint attribute, GLint size, GLenum type, size_t offset) {
    // The vertex array records the buffer bound at this moment, so both have to be bound before
    // the call. Types other than float are normalised: a colour byte of 255 reaches the shader as
    // 1.0.
    glEnableVertexAttribArray(attribute);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
    glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(hgeVertex), reinterpret_cast<void*>(offset));
}

}  // namespace

std::filesystem::path PrepareFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lanternfold-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("no temporary folder");
    }
    std::filesystem::path root = pattern;
    // Set before the engine starts and over any existing value, so that lookups through these
    // variables end up in the temporary folder.
    for (const auto& [variable, folder] : {std::pair{"HOME", ""},
                                           {"XDG_DATA_HOME", "share"},
                                           {"XDG_CONFIG_HOME", "config"},
                                           {"XDG_STATE_HOME", "state"}}) {
        setenv(variable, (root / folder).c_str(), 1);
    }
    const std::filesystem::path program = root / "program";
    std::filesystem::create_directories(program);
    std::filesystem::create_directories(root / "share");
    Platform::EnterProgramFolder(program);
    WriteText("app.ini", "[SYSTEM]\nWindowed=1\n");
    WriteText("data/Resource/main.res", "");
    WriteText("data/text/english.txt", "[HGESTRINGTABLE]\n");
    WritePicture("bench/background.bmp", kScreenWidth, kScreenHeight);
    WritePicture("bench/sprite.bmp", 96, 96);
    WritePicture("bench/small.bmp", 12, 12);
    return root;
}

Engine& Engine::Instance() {
    // Never destroyed: the process ends with the benchmarks.
    static Engine* engine = new Engine;
    return *engine;
}

Engine::Engine() {
    // The last argument 0 keeps a driver that the caller has already chosen. Both driver variables
    // have to be set before Initialize brings up the window.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!std::getenv("DISPLAY")) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    const std::filesystem::path root = PrepareFolder();
    QueueScriptBindings();
    m_application = std::make_unique<BenchApplication>(root / "share");
    if (!m_application->Initialize()) {
        throw std::runtime_error("the engine did not start");
    }
    m_hge = hgeCreate(HGE_VERSION);
    m_application->SetDontSuspend(true);
    // Frame relies on `m_frames` to tell whether a pass ran a frame. The captured `this` stays
    // valid because the Engine is not destroyed, and returning false keeps HGE going.
    m_hge->System_SetState(HGE_FRAMEFUNC, [this] {
        ++m_frames;
        m_application->UpdateFrame();
        return false;
    });
}

void Engine::Frame() {
    // A pass within a millisecond of the last frame runs none.
    for (const long frames = m_frames; m_frames == frames;) {
        static_cast<HGE_Impl*>(m_hge)->Step();
    }
    glFinish();
}

void Engine::Lua(const std::string& code) {
    Orvane::LuaVM::Instance().RunString(code);
}

void DefineBarePoint() {
    lua_State* lua = Orvane::LuaVM::Instance().GetState();
    // On a second call the key exists already; the table is pushed all the same and has to be
    // popped. Benchmark functions can run several times, so this path is normal.
    if (!luaL_newmetatable(lua, kBarePoint)) {
        lua_pop(lua, 1);
        return;
    }
    // Stack from here: the metatable, then the method table. The first setfield takes the
    // function, the second takes the method table as `__index`, which is how `point:SetXY` is
    // found, and the last pop removes the metatable.
    lua_newtable(lua);
    lua_pushcfunction(lua, &SetBarePoint);
    lua_setfield(lua, -2, "SetXY");
    lua_setfield(lua, -2, "__index");
    lua_pop(lua, 1);
    lua_register(lua, "NewBarePoint", &NewBarePoint);
}

BareQuads::BareQuads() {
    glGetIntegerv(GL_CURRENT_PROGRAM, &m_savedProgram);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &m_savedArray);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &m_savedBuffer);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &m_savedTexture);

    m_program = glCreateProgram();
    glAttachShader(m_program, Compile(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(m_program, Compile(GL_FRAGMENT_SHADER, kFragmentShader));
    glLinkProgram(m_program);

    glGenVertexArrays(1, &m_vertexArray);
    glBindVertexArray(m_vertexArray);
    glGenBuffers(1, &m_vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBufferData(GL_ARRAY_BUFFER, kBatch * 4 * sizeof(hgeVertex), nullptr, GL_STREAM_DRAW);
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(hgeVertex, x));
    DescribeAttribute(1, 4, GL_UNSIGNED_BYTE, offsetof(hgeVertex, col));
    DescribeAttribute(2, 2, GL_FLOAT, offsetof(hgeVertex, tx));

    std::vector<GLushort> indices;
    for (int quad = 0; quad < kBatch; ++quad) {
        // Two triangles share a diagonal: quad 0 gives 0 1 2 2 3 0, quad 1 gives 4 5 6 6 7 4. The
        // highest index is 999 * 4 + 3 = 3999; 16-bit indices would run out past 16384 quads in a
        // batch.
        for (const int corner : {0, 1, 2, 2, 3, 0}) {
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
        }
    }
    glGenBuffers(1, &m_indices);
    // The vertex array keeps this binding, so Frame gets the indices by binding the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
}

BareQuads::~BareQuads() {
    glDeleteTextures(static_cast<GLsizei>(m_textures.size()), m_textures.data());
    glDeleteBuffers(1, &m_vertices);
    glDeleteBuffers(1, &m_indices);
    glDeleteVertexArrays(1, &m_vertexArray);
    glDeleteProgram(m_program);
    // Restoring comes after deleting, since deleting a bound object resets its binding to 0. A
    // program in use is only marked, and goes when another takes its place.
    glUseProgram(static_cast<GLuint>(m_savedProgram));
    glBindVertexArray(static_cast<GLuint>(m_savedArray));
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(m_savedBuffer));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(m_savedTexture));
}

GLuint BareQuads::Texture(int width, int height, Platform::Color color) {
    const std::vector<Platform::Color> texels(static_cast<size_t>(width) * height, color);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter wants mipmaps, and a texture with just level 0 would be
    // incomplete under it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, texels.data());
    m_textures.push_back(texture);
    return texture;
}

void BareQuads::Frame(const std::vector<std::pair<GLuint, std::vector<hgeVertex>*>>& groups) {
    glViewport(0, 0, kScreenWidth, kScreenHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(m_program);
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    for (const auto& [texture, vertices] : groups) {
        glBindTexture(GL_TEXTURE_2D, texture);
        const size_t quads = vertices->size() / 4;
        // 2500 quads would go out as 1000, 1000 and 500. Corners short of a full quad are left
        // out, and an empty group draws nothing.
        for (size_t first = 0; first < quads; first += kBatch) {
            const size_t count = std::min<size_t>(kBatch, quads - first);
            // Fresh storage for each batch lets the driver go on without waiting for a draw that
            // still reads the old one. The vertices start at 0 again, so the same indices serve
            // each batch.
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * 4 * sizeof(hgeVertex)),
                         vertices->data() + first * 4, GL_STREAM_DRAW);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
        }
    }
    SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
    glFinish();
}

void BareQuads::Upload(GLuint texture, int width, int height, const Platform::Color* texels) {
    // The size has to fit the one given to Texture, whose storage is reused rather than allocated
    // anew.
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, texels);
}

void PlaceQuad(hgeVertex* corners, float x, float y, float width, float height, float angle) {
    const float cosine = std::cos(angle), sine = std::sin(angle);
    // Each row holds the offsets in x and y as parts of the size, then the texture coordinates.
    // The order runs round the quad from the top left, as the index pattern expects.
    const std::array<std::array<float, 4>, 4> offsets{
        {{-0.5F, -0.5F, 0, 0}, {0.5F, -0.5F, 1, 0}, {0.5F, 0.5F, 1, 1}, {-0.5F, 0.5F, 0, 1}}};
    for (size_t corner = 0; corner < 4; ++corner) {
        const float dx = offsets[corner][0] * width, dy = offsets[corner][1] * height;
        corners[corner] = hgeVertex{};
        corners[corner].x = x + dx * cosine - dy * sine;
        corners[corner].y = y + dx * sine + dy * cosine;
        corners[corner].col = 0xFFFFFFFF;
        corners[corner].tx = offsets[corner][2];
        corners[corner].ty = offsets[corner][3];
    }
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            // A line such as `VmRSS: 2048 kB` gives 2048: six characters are skipped, and stol
            // passes the blanks and stops at the unit.
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

void PrintRatios(const std::map<std::string, double>& secondsPerIteration, const std::vector<Ratio>& ratios) {
    std::cout << "\n| work | ratio | target |\n|---|---|---|\n";
    for (const Ratio& ratio : ratios) {
        const auto measured = secondsPerIteration.find(ratio.measured);
        double base = 0;
        for (const std::string& name : ratio.bases) {
            const auto found = secondsPerIteration.find(name);
            base += found == secondsPerIteration.end() ? 0 : found->second;
        }
        // A benchmark left out by a filter has no time, so its row is dropped instead of dividing
        // by zero.
        if (measured == secondsPerIteration.end() || base <= 0) {
            continue;
        }
        const double value = measured->second / base;
        std::cout << "| " << ratio.work << " | " << std::fixed << std::setprecision(2) << value << " | ";
        if (ratio.target > 0) {
            // The exact ratio is compared, not the rounded one: 1.304 against 1.3 prints 1.30 and
            // still counts as missed.
            std::cout << "at most " << std::setprecision(1) << ratio.target
                      << (value <= ratio.target ? "" : ", missed");
        }
        std::cout << " |\n";
    }
}

}  // namespace Bench
