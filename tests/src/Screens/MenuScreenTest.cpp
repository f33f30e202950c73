/*
 * Checks that a menu screen fades in when it is made and again when the focus returns to it, and
 * that its buttons answer the mouse with a sound and not with a note.
 */
#include "tests/support/TestScreens.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class MenuScreen : public Testing::TestScreens {
protected:
    void SetUp() override {
        StartWith();
        Lua("menu = CreateMenuScreen('Menu') Screens:SetCurrentScreen(menu)");
    }
};

TEST_F(MenuScreen, FadesInWhenMadeAndWhenTheFocusComesBack) {
    // No frame has run yet, so the fade is still at its start.
    EXPECT_EQ(Eval("menu:GetOpacity(), menu:GetLayer(), menu:GetZ()"), "0 1 -1");
    Run(0.6F);
    EXPECT_EQ(Eval("menu:GetOpacity()"), "1");

    Lua("menu:ScreenHide() other = CreateScreen() Screens:SetCurrentScreen(other)");
    Run(0.6F);
    EXPECT_EQ(Eval("menu:IsHidden()"), "true");
    // Deleting the other screen gives the focus back, and the menu must show itself without being
    // told to.
    Lua("other:Destroy()");
    Run(0.6F);
    EXPECT_EQ(Eval("menu:IsHidden(), menu:GetOpacity()"), "false 1");
}

TEST_F(MenuScreen, AnswersTheMouseWithASoundInsteadOfTellingScripts) {
    LoadSounds({"MouseOver"});
    Lua("AddButton(menu, 'Play', 100, 100)");
    MoveMouse(100, 100);
    Run(0.1F);
    EXPECT_THAT(TakeSounds(), ElementsAre("MouseOver"));
    MoveMouse(300, 300);
    Step();
    // The mouse has both entered and left the button, so neither may leave a note.
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

}  // namespace
