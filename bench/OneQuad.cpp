// The least that the game's start can be compared with: a window of the same size and kind, one quad, one frame.
#include <SDL.h>
#include <epoxy/gl.h>

#include <array>
#include <cstdio>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
void main() { gl_Position = vec4(position, 0.0, 1.0); }
)";

constexpr const char* kFragmentShader = R"(#version 330 core
out vec4 colour;
void main() { colour = vec4(1.0, 0.8, 0.4, 1.0); }
)";

// Gives the caller ownership of a new shader name. Takes a single source, and the null length
// array tells GL that the string ends at its zero.
GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return 1;
    }
    // The attributes must be set before the window is created, or they have no effect on its
    // context. Version 3.3 core is what the shaders' `#version 330 core` needs.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* window = SDL_CreateWindow("One quad", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                          SDL_WINDOW_OPENGL);
    // A failed window also leaves the context null, so the one test below covers both failures.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        return 1;
    }

    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, kFragmentShader));
    glLinkProgram(program);
    // Counter-clockwise from the bottom left, in clip space. In a window of 1024 by 768 the quad
    // spans x from 256 to 768 and y from 192 to 576.
    constexpr std::array<float, 8> kCorners{-0.5F, -0.5F, 0.5F, -0.5F, 0.5F, 0.5F, -0.5F, 0.5F};
    GLuint vertexArray = 0, buffer = 0;
    glGenVertexArrays(1, &vertexArray);
    // A core profile draws only with a vertex array bound, and this one records the attribute set
    // up below.
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    // The fan makes two triangles of the four corners: 0, 1, 2 and 0, 2, 3.
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    SDL_GL_SwapWindow(window);
    // Waits until GL has carried out everything before it, so the line below is not printed while
    // the drawing is still queued.
    glFinish();
    std::puts("first frame");
    // Output into a pipe is buffered in full. Without the flush a reader would get the line only
    // at exit, and its time would include the teardown.
    std::fflush(stdout);

    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
