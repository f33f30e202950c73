#pragma once

#include <epoxy/gl.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/app/Application.h"
#include "engine/platform/Primitives.h"

namespace Bench {

/// A folder of its own for the program and the per-user files, with the pictures that the benchmarks draw.
std::filesystem::path PrepareFolder();

/// The real engine with every script binding, on the real window, clock and OpenGL. Frames are stepped one at a time.
class Engine {
public:
    static Engine& Instance();

    /// One whole pass of the main loop, then a wait for OpenGL to finish: the same end as a Bare frame.
    void Frame();
    void Lua(const std::string& code);
    QuorFramework::EntityManager& Entities() const { return m_application->GetEntityManager(); }
    HGE& Hge() const { return *m_hge; }

private:
    Engine();

    std::unique_ptr<Orvane::CApplication> m_application;
    HGE* m_hge = nullptr;
    long m_frames = 0;
};

/// Quads sent straight to OpenGL in batches of 1000, through a program and buffers of its own.
class BareQuads {
public:
    static constexpr int kBatch = 1000;

    /// Saves the engine's bindings, which it gives back when it goes.
    BareQuads();
    BareQuads(const BareQuads&) = delete;
    BareQuads& operator=(const BareQuads&) = delete;
    ~BareQuads();

    /// A texture of that picture, uploaded once.
    GLuint Texture(int width, int height, Platform::Color color);
    /// Clears, draws each group of quads with its texture, swaps and waits for OpenGL to finish.
    void Frame(const std::vector<std::pair<GLuint, std::vector<hgeVertex>*>>& groups);
    /// A sub-image upload of a whole texture, as a movie frame needs.
    void Upload(GLuint texture, int width, int height, const Platform::Color* texels);

private:
    GLuint m_program = 0, m_vertexArray = 0, m_vertices = 0, m_indices = 0;
    std::vector<GLuint> m_textures;
    GLint m_savedProgram = 0, m_savedArray = 0, m_savedBuffer = 0, m_savedTexture = 0;
};

/// The least that a bound method can be: a hand-written C function on a plain userdata. Scripts make one with
/// `NewBarePoint()` and move it with `point:SetXY(x, y)`.
struct BarePoint {
    double x = 0, y = 0;
};
void DefineBarePoint();

/// The four corners of a quad of that size about (x, y), turned clockwise by `angle`.
void PlaceQuad(hgeVertex* corners, float x, float y, float width, float height, float angle);

/// The resident and the peak memory of this process, in kilobytes.
long ResidentKilobytes();

/// A benchmark's time over the sum of its bases' times, all from one run.
struct Ratio {
    std::string work, measured;
    std::vector<std::string> bases;
    double target;  ///< 0 for none.
};
void PrintRatios(const std::map<std::string, double>& secondsPerIteration, const std::vector<Ratio>& ratios);

}  // namespace Bench
