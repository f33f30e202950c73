#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/media/audio/AudioManager.h"
#include "engine/scene/EntityManager.h"
#include "tests/support/Fonts.h"
#include "tests/support/Images.h"
#include "tests/support/Sounds.h"
#include "tests/support/TestEngine.h"

namespace Testing {

inline constexpr Platform::Color kRed = 0xFFFF0000;
inline constexpr Platform::Color kGreen = 0xFF00FF00;
inline constexpr Platform::Color kBlue = 0xFF0000FF;

/// Blending may round either way.
MATCHER_P(IsAbout, color, "") {
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>((arg >> shift) & 0xFF) - static_cast<int>((color >> shift) & 0xFF)) <= 1;
    });
}

/// The engine with "block.fnt", which is also the font "Main", and three plain pictures of 8 by 8. The sprites "Up",
/// "Over" and "Down" are red, green and blue, and 40 by 20 about their middles; "Over" lacks its right-hand quarter.
class WidgetFixture : public TestEngine {
protected:
    WidgetFixture() {
        WriteBlockFont(*this, "block.fnt");
        Write("red.png", MakePng(8, 8, kRed));
        Write("green.png", MakePng(8, 8, kGreen));
        Write("blue.png", MakePng(8, 8, kBlue));
        Write("button.png", MakePng(120, 20, [](int x, int /*y*/) {
                  return x < 40 ? kRed : x < 70 ? kGreen : x < 80 ? 0 : kBlue;
              }));
        Write("main.res",
              "Font Main {\n filename = block.fnt\n}\n" + Sprite("Up", 0) + Sprite("Over", 40) + Sprite("Down", 80));
        Start();
        MoveMouse(kWidth - 1, kHeight - 1);
    }

    /// Draws a frame, and gives "x y width height" of all that is not black near the screen's top left corner.
    std::string Painted() {
        constexpr int kReach = 200;
        Step();
        int left = kReach, top = kReach, right = 0, bottom = 0;
        for (int y = 0; y < kReach; ++y) {
            for (int x = 0; x < kReach; ++x) {
                if (Pixel(x, y) != Platform::kBlack) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                    right = std::max(right, x + 1);
                    bottom = y + 1;
                }
            }
        }
        return right == 0 ? "nothing"
                          : std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(right - left) +
                                " " + std::to_string(bottom - top);
    }

    void Hover(float x, float y) {
        MoveMouse(x, y);
        Step();
    }

    void Press(int button = HGEK_LBUTTON) {
        PressKey(button);
        Step();
    }

    void Release(int button = HGEK_LBUTTON) {
        ReleaseKey(button);
        Step();
    }

    /// Loads a second of sound under the name, on a device that the test listens to.
    std::shared_ptr<ManualAudioDevice> ListenFor(const std::string& name) {
        auto device = std::make_shared<ManualAudioDevice>();
        Write("sound.wav", MakeSteadyWav(1));
        App().GetAudioManager().SetDevice(device);
        App().GetAudioManager().LoadSound(name, "sound.wav", 1);
        return device;
    }

private:
    static std::string Sprite(const std::string& name, int x) {
        return "Sprite " + name + " {\n texture = button.png\n rect = " + std::to_string(x) +
               ", 0, 40, 20\n hotspot = 20, 10\n}\n";
    }
};

}  // namespace Testing
