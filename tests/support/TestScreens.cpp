/*
 * Sets up a bare engine for tests of screens. StartWith has to come first: it writes the files,
 * starts the engine, and gives the scripts the controller and the callbacks that note what screens
 * and buttons do. LoadSounds then names the sounds that TakeSounds looks at.
 */
#include "tests/support/TestScreens.h"

#include "engine/core/resources/Localization.h"
#include "engine/core/script/LuaVM.h"
#include "engine/media/audio/AudioManager.h"
#include "tests/support/Fonts.h"
#include "tests/support/Images.h"
#include "tests/support/Sounds.h"

namespace Testing {

void TestScreens::StartWith(const std::string& resources) {
    WriteBlockFont(*this, "data/Font/default.fnt");
    WriteBlockFont(*this, "data/Font/ingame_menu.fnt");
    Write("white.png", MakePng(20, 20, Platform::kWhite));
    // The hotspot at 10, 10 is the middle of the 20 by 20 picture.
    Write("main.res", "Sprite Button {\n texture = white.png\n hotspot = 10, 10\n}\n" + resources);
    Start();
    Orvane::LuaVM::Instance().SetGlobal("Screens", &m_screens);
    Lua(R"(
        function ScreenDidFinish(screen) note("finished", screen:GetName()) end
        function ScreenButtonMouseEnter(...) note("enter", ...) end
        function ScreenButtonMouseLeave(...) note("leave", ...) end
        function AddButton(screen, name, x, y)
            local button = CreateButton("Button", "Button", "Button", name, screen)
            button:AttachTo(screen)
            button:SetXY(x, y)
            button:SetZ(1)
            return button
        end
    )");
}

void TestScreens::LoadStrings(const std::string& entries) {
    Write("strings.txt", "[HGESTRINGTABLE]\n" + entries);
    Orvane::CLocalization::Instance().LoadStringTable("strings.txt");
}

void TestScreens::LoadSounds(const std::vector<std::string>& names) {
    Write("sound.wav", MakeSteadyWav(0.01F));
    App().GetAudioManager().SetDevice(std::make_shared<ManualAudioDevice>());
    for (const std::string& name : names) {
        App().GetAudioManager().LoadSound(name, "sound.wav", 1);
    }
    m_sounds = names;
}

std::vector<std::string> TestScreens::TakeSounds() {
    QuorFramework::AudioManager& audio = App().GetAudioManager();
    std::vector<std::string> played;
    for (const std::string& name : m_sounds) {
        // The sounds do not end by themselves, so one that plays was started since the last call,
        // and stopping it keeps it out of the next. The result is in the order of loading, and a
        // sound started twice is in it once.
        if (audio.GetSoundTrack(name)->GetStream()->IsPlaying()) {
            played.push_back(name);
            audio.StopSound(name);
        }
    }
    return played;
}

}  // namespace Testing
