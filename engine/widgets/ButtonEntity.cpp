/*
 * Turns the mouse calls of CGUIControl into a button's look and into calls to its listener. Hover
 * and press calls set two flags, from which Render picks one of three sprite copies. The picked
 * sprite is kept, as TestPoint falls back on it when there is no over sprite. Hover and press
 * calls do nothing during a pause, which fixes the order of steps in Stop and Go.
 */
#include "engine/widgets/ButtonEntity.h"

#include <utility>

#include "engine/core/app/Mouse.h"
#include "engine/scene/sprites/Animation.h"
#include "engine/scene/sprites/HitTests.h"
#include "engine/scene/sprites/Pictures.h"

namespace Orvane {
namespace {

constexpr Platform::Color kDisabledColor = 0xFFA5A5A5;
constexpr float kLeastOpacityToHit = 0.001f;

std::shared_ptr<hgeSprite> Duplicate(const hgeSprite& sprite) {
    // A plain sprite would lose its texture when such an animation goes.
    if (const auto* animation = dynamic_cast<const CAnimation*>(&sprite)) {
        auto copy = std::make_shared<CAnimation>(*animation);
        copy->SetFrame(0);
        return copy;
    }
    return std::make_shared<hgeSprite>(sprite);
}

}  // namespace

CButtonEntity::CButtonEntity(const std::string& up, const std::string& over, const std::string& down,
                             const std::string& name, Listener* listener)
    : CButtonEntity(CopyOf(up), CopyOf(over), CopyOf(down), name, listener) {}

CButtonEntity::CButtonEntity(const hgeSprite* up, const hgeSprite* over, const hgeSprite* down, const std::string& name,
                             Listener* listener)
    : CButtonEntity(CopyOf(up), CopyOf(over), CopyOf(down), name, listener) {}

// Both public constructors end here. A null sprite is accepted, but Render then draws nothing
// until a setter fills the gap.
CButtonEntity::CButtonEntity(Sprite up, Sprite over, Sprite down, const std::string& name, Listener* listener)
    : m_listener(listener),
      m_title(QuorFramework::MakeOwned<CTextEntity>()),
      m_up(std::move(up)),
      m_over(std::move(over)),
      m_down(std::move(down)) {
    SetName(name);
    SetZ(1);
    m_title->SetZ(1);
    m_title->AttachTo(this);
    GetManager().AddEntity(this);
}

CButtonEntity::Sprite CButtonEntity::CopyOf(const std::string& resourceName) {
    return resourceName.empty() ? nullptr : CopyOf(QuorFramework::FindSprite(resourceName).get());
}

CButtonEntity::Sprite CButtonEntity::CopyOf(const hgeSprite* sprite) {
    if (!sprite) {
        return nullptr;
    }
    // Read from the source first, as Duplicate puts an animation back to frame 0. Set on the copy
    // below, it keeps the picture that was on show.
    const Rect shown = QuorFramework::GetSpriteTexelRect(*sprite);
    Sprite copy = Duplicate(*sprite);
    copy->SetTextureRect(shown.x, shown.y, shown.width, shown.height);
    return copy;
}

void CButtonEntity::Update(float dt) {
    // A skipped update leaves out the key equivalent as well as the mouse, and a press still open
    // waits until the button shows again.
    if (!m_disableIfHidden || IsVisible()) {
        CGUIControl::Update(dt);
    }
}

void CButtonEntity::Render() {
    if (!m_up || !m_over || !m_down) {
        return;
    }
    float factor = 1;
    // Pressed and disabled go before hover, so neither look is enlarged by the over scale.
    if (m_looksPressed || !IsEnabled()) {
        m_lastDrawn = m_down;
    } else if (m_looksOver) {
        m_lastDrawn = m_over;
        factor = m_overScale;
    } else {
        m_lastDrawn = m_up;
    }
    Placement place = GetScrPlacement();
    place.scaleX *= factor;
    place.scaleY *= factor;
    QuorFramework::RenderFaded(*m_lastDrawn, IsEnabled() ? Platform::kWhite : kDisabledColor, GetScrOpacity(), place);
}

void CButtonEntity::Stop() {
    // Goes before the base call, since OnMouseOver ignores a paused button. The listener hears of
    // a leave even if the mouse was elsewhere.
    OnMouseOver(false);
    CGUIControl::Stop();
}

void CButtonEntity::Go() {
    CGUIControl::Go();
    if (const Point mouse = GetMousePosition(); TestPoint(mouse.x, mouse.y)) {
        OnMouseOver(true);
    }
    m_looksPressed = false;
}

void CButtonEntity::OnMouseOver(bool entered) {
    if (IsPaused()) {
        return;
    }
    m_looksOver = entered;
    Tell(entered ? &Listener::OnButtonMouseEnter : &Listener::OnButtonMouseLeave);
    m_title->OnMouseOver(entered);
}

// The listener hears of a release before the base fires the action. It also hears of one outside
// the button, or on a disabled button, where no action follows.
void CButtonEntity::OnLeftButton(bool down) {
    if (IsPaused()) {
        return;
    }
    m_looksPressed = down;
    Tell(down ? &Listener::OnButtonPressed : &Listener::OnButtonReleased);
    CGUIControl::OnLeftButton(down);
}

void CButtonEntity::Tell(void (Listener::*operation)(const std::string&)) const {
    if (Listener* listener = m_listener) {
        // A copy, as the listener may rename the button.
        (listener->*operation)(std::string(GetName()));
    }
}

bool CButtonEntity::TestPoint(float x, float y) const {
    if (!IsVisible() || GetOpacity() < kLeastOpacityToHit) {
        return false;
    }
    // With neither an over sprite nor a sprite drawn so far, the rectangle alone decides.
    const hgeSprite* shape = m_over ? m_over.get() : m_lastDrawn.get();
    if ((!shape || m_rectHitsToo) && CGUIControl::TestPoint(x, y)) {
        return true;
    }
    const Placement place = GetScrPlacement();
    // Undoes the placement in reverse: position, then angle, then scale. At x 100, scale 2 and no
    // angle, a mouse at 120 tests 10 in the sprite.
    const Point local = RotateAbout({x - place.x, y - place.y}, {}, -place.angle);
    return shape && QuorFramework::IsSpritePixelOpaque(*shape, local.x / place.scaleX, local.y / place.scaleY);
}

}  // namespace Orvane
