#pragma once

#include <array>

#include "engine/scene/EntityManager.h"
#include "tests/support/Images.h"
#include "tests/support/TestEngine.h"

namespace Testing {

/// A running engine with a few pictures: "red.png", "green.png" and "blue.png" are squares of 20 pixels, and
/// "strip.png" is the three and a white one side by side.
struct SceneTest : TestEngine {
    static constexpr Platform::Color kRed = 0xFFFF0000;
    static constexpr Platform::Color kGreen = 0xFF00FF00;
    static constexpr Platform::Color kBlue = 0xFF0000FF;
    static constexpr Platform::Color kWhite = Platform::kWhite;
    static constexpr Platform::Color kBlack = Platform::kBlack;

    SceneTest() {
        Write("red.png", MakePng(20, 20, kRed));
        Write("green.png", MakePng(20, 20, kGreen));
        Write("blue.png", MakePng(20, 20, kBlue));
        Write("strip.png", MakePng(80, 20, [](int x, int) { return std::array{kRed, kGreen, kBlue, kWhite}[x / 20]; }));
        Write("main.res", R"(
            Sprite Spark {
              texture = green.png
              hotspot = 10, 10
            }
            Animation Strip {
              texture = strip.png
              rect = 0, 0, 20, 20
              frames = 4
              fps = 4
            }
        )");
        Start();
    }

    /// Updates the entities by exactly that time, without drawing. What is new is only admitted by its first update.
    void Advance(float seconds, int frames = 1) const {
        for (int i = 0; i < frames; ++i) {
            Entities().Update(seconds);
        }
    }

    void Admit() const { Advance(0); }

    /// Draws a frame in which no time passes.
    void Redraw() { App().RenderFunc(); }

    /// What the expression gives after each of the frames.
    std::vector<std::string> Trace(const std::string& expression, float seconds, int frames) {
        std::vector<std::string> values;
        for (int i = 0; i < frames; ++i) {
            Advance(seconds);
            values.push_back(Eval(expression));
        }
        return values;
    }
};

}  // namespace Testing
