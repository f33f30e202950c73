#pragma once

#include <string>
#include <vector>

#include "src/Base/Screen/ScreenController.h"
#include "tests/support/TestEngine.h"

namespace Testing {

/// A started engine with a bare screen controller, the script global "Screens". A screen that reports its finish is
/// noted as "finished <name>". The screens' fonts are block fonts.
class TestScreens : public TestEngine {
protected:
    static constexpr int kSpace = 32;

    /// The resource script has the sprite "Button", white and 20 by 20, and whatever is given here.
    void StartWith(const std::string& resources = {});
    void LoadStrings(const std::string& entries);
    /// Loads sounds of these names, which never end.
    void LoadSounds(const std::vector<std::string>& names);
    /// The loaded sounds that have been played since the last call.
    std::vector<std::string> TakeSounds();

    /// Whether the script's entity has been deleted.
    bool IsDeleted(const std::string& entity) { return !ErrorOf(entity + ":GetName()").empty(); }

    CScreenController m_screens;

private:
    std::vector<std::string> m_sounds;
};

}  // namespace Testing
