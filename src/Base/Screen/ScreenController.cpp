/*
 * Keeps a stack of screens, the latest at its end, and gives the focus to the current one. A
 * finished screen is passed on to a script function, while a destroyed one is replaced by its
 * predecessor.
 */
#include "src/Base/Screen/ScreenController.h"

#include "engine/core/script/LuaVM.h"
#include "engine/scene/EntityManager.h"

void CScreenController::SetCurrentScreen(CScreenEx* screen) {
    if (screen == m_current) {
        return;
    }
    if (m_current) {
        m_current->GetManager().ReleaseFocus(m_current);
    }
    m_current = screen;
    if (!screen) {
        return;
    }
    if (m_stack.Last() != screen) {
        m_stack.Add(screen);
    }
    screen->SetDelegate(this);
    screen->GetManager().SetFocusTo(screen);
}

void CScreenController::ScreenDidFinish(CScreenEx* screen) {
    Orvane::CallScriptFunction("ScreenDidFinish", screen);
}

void CScreenController::ScreenWillBeDestroyed(CScreenEx* screen) {
    // Taken off first, so that Last() gives the screen before it.
    m_stack.Remove(screen);
    if (screen != m_current) {
        return;
    }
    if (CScreenEx* previous = m_stack.Last()) {
        SetCurrentScreen(previous);
    } else {
        m_current = nullptr;
    }
}

void CScreenController::DetachScreens() {
    for (CScreenEx* screen : m_stack) {
        screen->SetDelegate(nullptr);
    }
}
