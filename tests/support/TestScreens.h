#pragma once

#include <string>
#include <vector>

#include "engine/platform/Input.h"
#include "src/Base/Screen/ScreenController.h"
#include "tests/support/TestEngine.h"

namespace Testing {

/// A started engine with a bare screen controller, the script global "Screens". A screen that reports its finish is
/// noted as "finished <name>". The screens' fonts are block fonts.
class TestScreens : public TestEngine {
protected:
    static constexpr int kSpace = 32;
    /// None of them is "any key": the modifiers (the Alt of Alt+Enter, which switches the window mode, among them),
    /// the Windows keys and the console's key.
    static constexpr int kKeysThatSkipNothing[] = {HGEK_ALT, HGEK_SHIFT, HGEK_CTRL, HGEK_LWIN, HGEK_RWIN, HGEK_GRAVE};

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
