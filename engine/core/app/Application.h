#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/app/Cursor.h"
#include "engine/core/app/Element.h"
#include "engine/core/app/Engine.h"
#include "engine/core/app/RunLoop.h"
#include "engine/core/notifications/InvocationArg.h"
#include "engine/platform/desktop/Desktop.h"

namespace Orvane {

/// The engine with a run loop, the top-level elements, the window mode and the mouse cursor.
class CApplication : public QuorFramework::CEngine,
                     public CRunLoopDelegate,
                     public CResponder,
                     public CTreeRoot<CElement> {
public:
    using DragCallback = CPointer<CInvocationArg<Point>>;

    CApplication();
    ~CApplication() override;

    bool Update(float dt) override;
    bool Render() override { return RenderElements(); }
    bool FocusLost() override;
    bool FocusGain() override;

    virtual bool Initialize();
    virtual void SpareHook() {}
    virtual void ShowSystemMessage(const std::string& caption, const std::string& text);
    /// After a switch that the player made with the keyboard, not after SetFullScreen.
    virtual void FullScreenChange() {}

    void Run();
    bool RenderElements();
    void UpdateFrame();
    void DispatchEvent(const CInputEvent& event);

    bool IsFullScreen() const { return !GetHGE().System_GetState(HGE_WINDOWED); }
    /// A window that would not fit the desktop is refused, with a message unless silent.
    void SetFullScreen(bool fullScreen, bool silent);
    /// Forces full screen if the window does not fit the desktop.
    void ChooseWindowMode();
    bool CanToggleWindowMode();
    bool IsWindowedImpossible() const { return m_windowedImpossible; }
    void Minimize() { GetHGE().System_Minimize(); }
    /// Whether frames run while the window is inactive.
    bool GetDontSuspend() const { return GetHGE().System_GetState(HGE_DONTSUSPEND); }
    void SetDontSuspend(bool dontSuspend) { GetHGE().System_SetState(HGE_DONTSUSPEND, dontSuspend); }
    void SetHasFocus(bool hasFocus) { m_hasFocus = hasFocus; }

    const std::shared_ptr<CCursor>& GetCursor() const { return m_cursor; }
    void SetCursor(std::shared_ptr<CCursor> cursor);
    /// Hidden while the mouse is outside the window.
    ECursorDisplayMode GetCursorMode() const { return m_cursorMode; }
    void SetCursorMode(ECursorDisplayMode mode);
    static void RenderCursor(ECursorDisplayMode mode, const CCursor& cursor, float x, float y);

    /// The topmost element under the point, visible or not. No root means the application's.
    CElement* HitTest(CTreeRoot<CElement>* root, float x, float y);
    /// Until the left button goes up, mouse moves go to the callback and no event reaches an element.
    void BeginDrag(DragCallback move, DragCallback end);
    void EndDrag();

    static void OpenUrl(const std::string& address);
    /// Opens the file's first word.
    void OpenUrlFromFile(const std::string& fileName);

    bool IsOwnedByCount() const final { return false; }

protected:
    void HandleEvent(CRunLoop& /*loop*/, const CInputEvent& event) final { DispatchEvent(event); }
    void Update(CRunLoop& /*loop*/, float /*dt*/) final { UpdateFrame(); }
    void ReleaseInterface() override;

private:
    void ShowCannotSwitch();
    void ApplyCursorMode();
    hgeSystemCursor ChooseSystemCursor() const;
    void TrackCursorLeaving();
    void ContinueDrag(const CInputEvent& event);
    void SendToResponders(bool (CResponder::*operation)(const CInputEvent&), const CInputEvent& event);
    void UpdateHovered(const CInputEvent& event);

    CPointer<CRunLoop> m_runLoop;
    Platform::ScreenSize m_desktop;
    bool m_windowedImpossible = false;
    bool m_forcingFullScreen = false;
    bool m_hasFocus = true;

    std::shared_ptr<CCursor> m_cursor;
    ECursorDisplayMode m_cursorMode = ECursorDisplayMode::SystemArrow;
    std::optional<ECursorDisplayMode> m_modeOnReturn;  ///< Set while the mouse is outside the window.

    CPointer<CElement> m_hovered;
    bool m_dragging = false;
    DragCallback m_dragMove;
    DragCallback m_dragEnd;
};

/// The engine, seen as the application; null if there is none.
CApplication* GetApplication();

}  // namespace Orvane
