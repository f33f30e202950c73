/*
 * Joins the engine to a run loop and passes frames and input on to a tree of elements. The run
 * loop's events arrive in DispatchEvent, which sends them to a running drag or else to the hovered
 * element and its chain of responders. Mouse moves decide which element is hovered, by a hit test
 * that walks the children against their drawing order. The window mode follows from comparing the
 * game's screen with the desktop, at the start and whenever the focus returns. Initialize must
 * succeed before Run.
 */
#include "engine/core/app/Application.h"

#include <utility>

#include "engine/core/app/Console.h"
#include "engine/core/app/Mouse.h"
#include "engine/core/app/RenderContext.h"
#include "engine/core/resources/Localization.h"
#include "engine/core/script/LuaVM.h"
#include "engine/core/services/Paths.h"

namespace Orvane {
namespace {

constexpr int kUnlimitedFrameRate = 0;
constexpr Point kBesideArrowOffset{20, 15};
constexpr float kBesideArrowScale = 0.7f;

std::string Translate(const char* key) {
    return CLocalization::Instance().GetString(key);
}

void InvokeAtMouse(const CApplication::DragCallback& callback) {
    // A copy, as the callback may end the drag.
    if (const CApplication::DragCallback held = callback) {  // NOLINT(performance-unnecessary-copy-initialization)
        held->Invoke(GetMousePosition());
    }
}

}  // namespace

CApplication* GetApplication() {
    return dynamic_cast<CApplication*>(QuorFramework::GetEngine());
}

CApplication::CApplication() : m_runLoop(new CRunLoop) {
    m_runLoop->SetDelegate(this);
    LuaVM::Instance().SetErrorDisplay([](const std::string& message) {
        ConsolePrint(message);
        ConsoleOpen();
    });
}

CApplication::~CApplication() {
    Shutdown();
}

// Lets go of the callbacks and the hovered element before the children are removed. The run loop
// goes too, so Run and UpdateFrame must not be called afterwards.
void CApplication::ReleaseInterface() {
    m_dragMove.Reset();
    m_dragEnd.Reset();
    m_hovered.Reset();
    m_cursor.reset();
    m_runLoop.Reset();
    RemoveChildren();
}

bool CApplication::Initialize() {
    // ChooseWindowMode below compares the game's screen with this size, so it must be known by
    // then.
    m_desktop = Platform::GetScreenSize();
    if (!CEngine::Initialize()) {
        return false;
    }
    CRenderContext::Instance();
    ChooseWindowMode();

    HGE& hge = GetHGE();
    hge.System_SetState(HGE_FPS, kUnlimitedFrameRate);
    // This function and the next hold `this`, so neither may be called once the application is
    // gone.
    hge.System_SetState(HGE_WINDOWMODECHANGEDFUNC, [this] {
        FullScreenChange();
        return false;
    });
    hge.System_SetState(HGE_WINDOWMODEQUERYFUNC, [this] { return CanToggleWindowMode(); });
    return true;
}

void CApplication::Run() {
    GetHGE().Random_Seed(0);
    m_runLoop->Run();
}

void CApplication::UpdateFrame() {
    if (FrameFunc()) {
        m_runLoop->Stop();
    }
}

bool CApplication::Update(float dt) {
    for (const auto& element : GetChildren()) {
        // Only suspension stops an element's updates: a hidden one that is not suspended still
        // gets them.
        if (!element->IsSuspended()) {
            element->Update(dt);
        }
    }
    if (m_cursor) {
        m_cursor->Update(dt);
    }
    TrackCursorLeaving();
    return false;
}

bool CApplication::RenderElements() {
    CRenderContext& context = CRenderContext::Current();
    context.NextFrame();
    // Children are drawn in sorted order, so a later one covers an earlier one. HitTest sorts the
    // same way and walks backwards, which makes the element seen on top the first one hit.
    SortChildren();
    for (const auto& element : GetChildren()) {
        if (element->IsVisible()) {
            element->Render(context.GetFrame());
        }
    }
    // Drawn last, so that it lies above every element.
    if (m_cursor && m_hasFocus) {
        RenderCursor(m_cursorMode, *m_cursor, GetMouse().x, GetMouse().y);
    }
    return false;
}

bool CApplication::FocusLost() {
    m_hasFocus = false;
    return false;
}

bool CApplication::FocusGain() {
    m_hasFocus = true;
    // The desktop may have changed while another program had the focus, so it is measured again
    // before the mode is chosen.
    m_desktop = Platform::GetScreenSize();
    ChooseWindowMode();
    return false;
}

void CApplication::ShowSystemMessage(const std::string& caption, const std::string& text) {
    Platform::ShowMessageBox(text, caption, Platform::MessageKind::Warning);
}

void CApplication::ChooseWindowMode() {
    if (m_forcingFullScreen) {
        return;
    }
    // A screen exactly as large as the desktop counts as too large, since a window's frame needs
    // room as well: 1024 by 768 on a desktop of 1024 by 768 forces full screen. One dimension is
    // enough.
    m_windowedImpossible = GetScreenWidth() >= static_cast<float>(m_desktop.width) ||
                           GetScreenHeight() >= static_cast<float>(m_desktop.height);
    if (!m_windowedImpossible || IsFullScreen()) {
        return;
    }
    // The message box takes the focus and gives it back, which leads here again.
    m_forcingFullScreen = true;
    // Named with its class, the call passes over any override and shows the platform's message
    // box.
    CApplication::ShowSystemMessage(Translate("WARNING"), Translate("FORCING_FULLSCREEN"));
    SetFullScreen(true, true);
    m_forcingFullScreen = false;
}

void CApplication::SetFullScreen(bool fullScreen, bool silent) {
    if (fullScreen == IsFullScreen()) {
        return;
    }
    // Full screen is always allowed. The way back depends on what ChooseWindowMode last found.
    if (fullScreen || !m_windowedImpossible) {
        GetHGE().System_SetState(HGE_WINDOWED, !fullScreen);
    } else if (!silent) {
        ShowCannotSwitch();
    }
}

// Asked before the player's own switch. Only leaving full screen can be refused; a switch from a
// window to full screen passes.
bool CApplication::CanToggleWindowMode() {
    if (IsFullScreen() && m_windowedImpossible) {
        ShowCannotSwitch();
        return false;
    }
    return true;
}

void CApplication::ShowCannotSwitch() {
    ShowSystemMessage(Translate("WARNING"), Translate("CANNOT_SWITCH_WINDOWED"));
}

void CApplication::SetCursor(std::shared_ptr<CCursor> cursor) {
    if (cursor != m_cursor) {
        m_cursor = std::move(cursor);
        GetHGE().System_SetCursor(ChooseSystemCursor());
    }
}

void CApplication::SetCursorMode(ECursorDisplayMode mode) {
    if (std::exchange(m_cursorMode, mode) != mode) {
        ApplyCursorMode();
    }
}

void CApplication::ApplyCursorMode() {
    HGE& hge = GetHGE();
    switch (m_cursorMode) {
        // Takes away the system cursor, then falls through to hide the mouse as well. Software
        // does only the second, since RenderCursor draws its cursor instead.
        case ECursorDisplayMode::Hidden:
            hge.System_SetCursor(hgeSystemCursor::None);
            [[fallthrough]];
        case ECursorDisplayMode::Software:
            hge.System_SetState(HGE_HIDEMOUSE, true);
            break;
        case ECursorDisplayMode::SystemArrow:
        case ECursorDisplayMode::SystemCursor:
        case ECursorDisplayMode::BesideArrow:
            hge.System_SetCursor(ChooseSystemCursor());
            hge.System_SetState(HGE_HIDEMOUSE, false);
            break;
    }
}

// The cursor's own system shape is used in SystemCursor mode alone, and only if it has one. In all
// other cases the answer is the arrow.
hgeSystemCursor CApplication::ChooseSystemCursor() const {
    const bool showsOwn =
        m_cursorMode == ECursorDisplayMode::SystemCursor && m_cursor && m_cursor->systemCursor != hgeSystemCursor::None;
    return showsOwn ? m_cursor->systemCursor : hgeSystemCursor::Arrow;
}

/// Over the window's frame, and beyond it, the desktop shows its own cursor.
void CApplication::TrackCursorLeaving() {
    // The optional both keeps the mode to restore and marks that the mouse is outside. In Software
    // mode, leaving stores Software and sets Hidden, further updates outside change nothing, and
    // the return empties the optional and sets Software again.
    const bool inside = GetHGE().Input_IsMouseOver();
    if (inside && m_modeOnReturn) {
        SetCursorMode(*std::exchange(m_modeOnReturn, std::nullopt));
    } else if (!inside && !m_modeOnReturn) {
        m_modeOnReturn = m_cursorMode;
        SetCursorMode(ECursorDisplayMode::Hidden);
    }
}

void CApplication::RenderCursor(ECursorDisplayMode mode, const CCursor& cursor, float x, float y) {
    if (!cursor.animation) {
        return;
    }
    // The modes not named here draw nothing, as the system shows its cursor or none is wanted. In
    // BesideArrow mode, a mouse at (100, 100) puts the animation at (120, 115), at 0.7 of its
    // size.
    if (mode == ECursorDisplayMode::Software) {
        cursor.animation->Render(x, y);
    } else if (mode == ECursorDisplayMode::BesideArrow && cursor.showBesideArrow) {
        cursor.animation->RenderEx(x + kBesideArrowOffset.x, y + kBesideArrowOffset.y, 0, kBesideArrowScale,
                                   kBesideArrowScale);
    }
}

void CApplication::DispatchEvent(const CInputEvent& event) {
    // A drag takes every event, so the hovered element stays as it was until a mouse move after
    // the drag's end.
    if (m_dragging) {
        return ContinueDrag(event);
    }
    switch (event.GetType()) {
        case EInputType::LeftDown:
            return SendToResponders(&CResponder::LeftMouseDown, event);
        case EInputType::LeftUp:
            return SendToResponders(&CResponder::LeftMouseUp, event);
        case EInputType::RightDown:
            return SendToResponders(&CResponder::RightMouseDown, event);
        case EInputType::RightUp:
            return SendToResponders(&CResponder::RightMouseUp, event);
        case EInputType::Wheel:
            return SendToResponders(&CResponder::MouseWheel, event);
        case EInputType::MouseMove:
            return UpdateHovered(event);
        default:
            return;
    }
}

// Starts at the hovered element, or at the application if there is none, and climbs until a
// handler returns true or the chain ends. The handle is tested again after each call because the
// handler may have left it empty, and then there is no next responder to ask.
void CApplication::SendToResponders(bool (CResponder::*operation)(const CInputEvent&), const CInputEvent& event) {
    Handle<CResponder> responder = m_hovered ? static_cast<CResponder*>(m_hovered.Get()) : this;
    while (responder && !(responder.Get()->*operation)(event) && responder) {
        responder = responder->GetNextResponder();
    }
}

void CApplication::UpdateHovered(const CInputEvent& event) {
    const Point mouse = GetMousePosition();
    const CPointer<CElement> found = HitTest(nullptr, mouse.x, mouse.y);
    if (found.Get() == m_hovered.Get()) {
        return;
    }
    if (m_hovered) {
        m_hovered->MouseExited(event);
    }
    // Set between the two calls: MouseExited still finds the old element as the hovered one,
    // MouseEntered already the new one.
    m_hovered = found;
    if (m_hovered) {
        m_hovered->MouseEntered(event);
    }
}

CElement* CApplication::HitTest(CTreeRoot<CElement>* root, float x, float y) {
    CTreeRoot<CElement>& tree = root ? *root : *this;
    tree.SortChildren();
    const Children children = tree.GetChildren();
    // The topmost first. Not std::views::reverse, which the checker's compiler cannot read in this library.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {  // NOLINT(modernize-loop-convert)
        // Descendants come before their parent, and are searched even where the parent ignores the
        // mouse or does not contain the point. A child that reaches outside its parent can
        // therefore still be hit.
        if (CElement* descendant = HitTest(child->Get(), x, y)) {
            return descendant;
        }
        if (!(*child)->IgnoresMouse() && (*child)->ContainsPoint(x, y)) {
            return *child;
        }
    }
    return nullptr;
}

void CApplication::BeginDrag(DragCallback move, DragCallback end) {
    // A drag begun during another is dropped along with its callbacks, and the first goes on.
    if (std::exchange(m_dragging, true)) {
        return;
    }
    m_dragMove = std::move(move);
    m_dragEnd = std::move(end);
    // The first call comes at once, so the dragged thing is in place before the mouse moves.
    InvokeAtMouse(m_dragMove);
}

void CApplication::ContinueDrag(const CInputEvent& event) {
    // The button's state is checked on any event, so a drag whose LeftUp never arrived still ends
    // with the next event.
    if (!GetHGE().Input_GetKeyState(HGEK_LBUTTON) || event.GetType() == EInputType::LeftUp) {
        EndDrag();
    } else if (event.GetType() == EInputType::MouseMove) {
        InvokeAtMouse(m_dragMove);
    }
}

void CApplication::EndDrag() {
    // The end callback runs while the drag still counts as running, so a BeginDrag made from it is
    // ignored.
    InvokeAtMouse(m_dragEnd);
    m_dragging = false;
    m_dragMove.Reset();
    m_dragEnd.Reset();
}

void CApplication::OpenUrl(const std::string& address) {
    Platform::OpenAddress(address);
}

void CApplication::OpenUrlFromFile(const std::string& fileName) {
    if (const auto address = ReadFirstWord(fileName)) {
        OpenUrl(*address);
    }
}

}  // namespace Orvane
