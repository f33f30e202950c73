#pragma once

#include <string>

#include "tests/support/TestGame.h"

class CLevelScreen;

namespace Testing {

/// Script code that starts the level of WriteTestLevel.
inline constexpr const char* kLoadTestLevel = "load_level('Attic', 'data/Levels/attic.lua')";

/// Adds a small level, "Attic", to the minimal data. Call it before the game starts.
///
/// Its scripts set the globals `level`, `panel`, `inventory` and `anchor`, and one for each of its objects:
///
///     key 100, 100     coin1 200, 100     coin2 300, 100     of the tasks "KEY" and "COIN"
///     hammer 500, 100  hammer_icon                           a tool, and its invisible icon
///     chest 600, 300                                         of no task
///
/// Each is 40 by 40 about that point, with a transparent top left quarter. `AddObject(name, x, y)` makes another.
/// A click finds a task's object or picks the hammer up. The tasks "T1" to "T13" have texts of as many letters.
///
/// Every callback is noted with its arguments, objects by their names, and then calls `hooks[its name]` if a script has
/// set that. Those that come in every frame are noted only while the global `verbose` is set. The hooks "Attic",
/// "PanelOnSceneLoad" and "InventoryOnSceneLoad" can change what has just been made, and the globals `withoutTasks`
/// and `withoutAnchor` leave those out.
void WriteTestLevel(const Sandbox& sandbox);

/// The real game, started on that data. The level is not yet loaded.
class TestLevel : public TestGame {
protected:
    void SetUp() override;

    /// Lets the first frames pass, and drops the notes so far.
    void LoadLevel();
    CLevelScreen& Level() const;
    void AddPlayer(const std::string& name = "Ann");
};

}  // namespace Testing
