#pragma once

#include <string>

#include "src/Base/GameApp.h"
#include "tests/support/TestEngine.h"

namespace Testing {

/// Script code that defines every callback of the application and the screen framework as doing nothing.
extern const std::string kIdleCallbacks;

/// Writes the least that the game starts on without a complaint. Files that are there already are kept.
void WriteMinimalData(const Sandbox& sandbox);

/// The real game on the minimal data. It can be quit and started again, and then finds the players' files.
class TestGame : public TestEngine {
public:
    /// A "data/Scripts/GameInit.lua" that the test wrote need define only the callbacks that it cares about.
    void StartGame();

    GameApp& Game() const { return static_cast<GameApp&>(App()); }
};

}  // namespace Testing
