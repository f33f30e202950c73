/*
 * Puts script functions and pieces of script code on a timer, to run after a delay. ChooseTimer
 * prefers the timer it is given; the global variant passes the manager's own, so its code does not
 * depend on a screen.
 */
#include "src/Base/GameManager/DelayedCalls.h"

#include "engine/core/script/LuaVM.h"
#include "src/Base/GameManager/GameManager.h"

namespace {

Timer& ChooseTimer(Timer* given) {
    if (given) {
        return *given;
    }
    CGameManager& manager = CGameManager::Instance();
    CScreenEx* screen = manager.GetCurrentScreen();
    return screen ? screen->GetTimer() : manager.GetTimer();
}

}  // namespace

void DelayScriptFunctionCall(const std::string& functionName, float delay, Timer* timer) {
    ChooseTimer(timer).Add(Orvane::MakeScriptCall(functionName), delay);
}

void DelayScriptDoString(const std::string& code, float delay, Timer* timer) {
    // Captures a copy, as the caller's string may be gone by then.
    ChooseTimer(timer).Add([code] { Orvane::LuaVM::Instance().RunString(code); }, delay);
}

void DelayGlobalScriptDoString(const std::string& code, float delay) {
    DelayScriptDoString(code, delay, &CGameManager::Instance().GetTimer());
}
