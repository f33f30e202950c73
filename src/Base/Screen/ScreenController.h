#pragma once

#include "engine/core/base/HandleList.h"
#include "src/Base/Screen/ScreenEx.h"
#include "src/Base/Screen/ScreenExDelegate.h"

/// Remembers the order in which screens were made current, and moves the focus between them. It owns none.
class CScreenController : public CScreenExDelegate {
public:
    CScreenEx* GetCurrentScreen() const { return m_current; }
    /// Null leaves no screen current, and the stack as it is.
    void SetCurrentScreen(CScreenEx* screen);

    void ScreenDidFinish(CScreenEx* screen) override;
    /// If that was the current screen, the one before it becomes current again.
    void ScreenWillBeDestroyed(CScreenEx* screen) override;
    /// From now on the screens on the stack report nothing.
    virtual void DetachScreens();

private:
    Orvane::HandleList<CScreenEx> m_stack;
    Orvane::Handle<CScreenEx> m_current;
};
