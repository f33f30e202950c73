#pragma once

#include <string>

#include "engine/core/base/Geometry.h"
#include "engine/core/base/Pointer.h"
#include "engine/core/notifications/InvocationArg.h"
#include "engine/core/resources/AttributeMap.h"
#include "engine/scene/Entity.h"

namespace Script {
class Object;
}

namespace Orvane {

/// An entity that the mouse can hover over and click. Controls get no events: each polls in its update, and decides
/// by layer and depth whether it is the topmost one under the mouse.
class CGUIControl : public QuorFramework::CEntity, public CRefCounter {
public:
    using Action = CInvocationArg<CGUIControl*>;

    CGUIControl();

    void Update(float dt) override;
    void OnPositionChanged() override;
    bool IsOwnedByCount() const final { return false; }

    /// Fires the action on a release that ends a click.
    virtual void OnLeftButton(bool down);
    /// A control that lies under another hears that the mouse has left in every frame.
    virtual void OnMouseOver(bool /*entered*/) {}
    virtual void OnRightButton(bool /*down*/) {}
    /// Includes all four edges, and holds for a hidden control too.
    virtual bool TestPoint(float x, float y) const;

    /// In screen pixels. The corner follows the entity's own position, not its parent's.
    const Rect& GetRect() const { return m_rect; }
    void SetRect(float x, float y, float width, float height) { m_rect = {x, y, width, height}; }

    Action* GetAction() const { return m_action; }
    void SetAction(const std::string& function);
    void SetAction(const std::string& method, const Script::Object& object);
    void SetActionSound(const std::string& name) { m_actionSound = name; }
    /// Plays the sound and invokes the action, unless the control is disabled.
    void FireAction();

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    int GetTag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }
    int GetKeyEquivalent() const { return m_keyEquivalent; }
    void SetKeyEquivalent(int key) { m_keyEquivalent = key; }

    const AttributeMap& GetAttributes() const { return m_attributes; }
    void SetAttribute(float value, const std::string& name) { m_attributes.SetFloatValue(value, name); }
    void SetAttribute(const std::string& value, const std::string& name) { m_attributes.SetStringValue(value, name); }

private:
    void UpdateMouse();
    bool WinsMouse(Point mouse);
    void SetMouseOver(bool over);
    void TakePresses();
    void TakeReleases();

    AttributeMap m_attributes;
    CPointer<Action> m_action;
    std::string m_actionSound;
    Rect m_rect;
    int m_tag = -1;
    int m_keyEquivalent = -1;
    bool m_enabled = true;
    bool m_mouseOver = false;
    bool m_leftPressed = false;
    bool m_rightPressed = false;
};

}  // namespace Orvane
