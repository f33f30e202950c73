/*
 * Checks that the single mouse holder follows the mouse, moves it when a script moves the holder,
 * and is there again after its destruction.
 */
#include "engine/scene/MouseHolder.h"

#include "engine/core/app/Mouse.h"
#include "engine/core/script/LuaVM.h"
#include "tests/engine/scene/SceneTest.h"

namespace {

using Orvane::Point;
using MouseHolderTest = Testing::SceneTest;

TEST_F(MouseHolderTest, ItFollowsTheMouseAndTakesItAlongWhileTheWindowIsActive) {
    Orvane::LuaVM::Instance().SetGlobal("holder", &CMouseHolder::Instance());
    MoveMouse(30, 40);
    Step();
    Step();
    EXPECT_EQ(Eval("holder:GetX(), holder:GetY(), holder:IsVisible()"), "30 40 false");

    Lua("holder:SetXY(200, 100)");
    EXPECT_EQ(App().GetMouse(), (Point{200, 100}));
    Step();
    EXPECT_EQ(Orvane::GetMousePosition(), (Point{200, 100}));

    // Without the focus, a move reaches the engine's idea of the mouse, (7, 8), but leaves the
    // system's pointer at (200, 100).
    SetFocus(false);
    Step();
    Lua("holder:SetXY(7, 8)");
    EXPECT_EQ(App().GetMouse(), (Point{7, 8}));
    EXPECT_EQ(Orvane::GetMousePosition(), (Point{200, 100}));
}

TEST_F(MouseHolderTest, ItIsMadeAgainAfterItsDestruction) {
    CMouseHolder::Instance().Destroy();
    Advance(0, 2);
    EXPECT_TRUE(CMouseHolder::Instance().IsAlive());
}

}  // namespace
