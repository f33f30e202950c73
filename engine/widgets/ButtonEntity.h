#pragma once

#include <memory>
#include <string>

#include "engine/platform/graphics/hgeSprite.h"
#include "engine/scene/OwnedEntity.h"
#include "engine/widgets/ButtonListener.h"
#include "engine/widgets/TextEntity.h"

namespace Orvane {

/// A push button with a title, hit where its over sprite is not transparent. It keeps copies of its sprites, draws
/// only with all three, and hands itself to the entity manager.
class CButtonEntity : public CGUIControl {
public:
    using Sprite = std::shared_ptr<hgeSprite>;

    /// The sprites are those of the resource script.
    CButtonEntity(const std::string& up, const std::string& over, const std::string& down, const std::string& name,
                  QuorFramework::CButtonListener* listener);
    CButtonEntity(const hgeSprite* up, const hgeSprite* over, const hgeSprite* down, const std::string& name,
                  QuorFramework::CButtonListener* listener);

    void Update(float dt) override;
    void Render() override;
    void Stop() override;
    void Go() override;
    void OnMouseOver(bool entered) override;
    void OnLeftButton(bool down) override;
    bool TestPoint(float x, float y) const override;

    void SetSpriteUp(const std::string& name) { m_up = CopyOf(name); }
    void SetSpriteOver(const std::string& name) { m_over = CopyOf(name); }
    void SetSpriteDown(const std::string& name) { m_down = CopyOf(name); }
    void SetSpriteUp(const hgeSprite* sprite) { m_up = CopyOf(sprite); }
    void SetSpriteOver(const hgeSprite* sprite) { m_over = CopyOf(sprite); }
    void SetSpriteDown(const hgeSprite* sprite) { m_down = CopyOf(sprite); }
    Sprite GetSpriteUp() const { return m_up; }
    Sprite GetSpriteOver() const { return m_over; }
    Sprite GetSpriteDown() const { return m_down; }

    CTextEntity* GetCaption() const { return m_title.get(); }
    const std::string& GetTitle() const { return m_title->GetText(); }
    void SetTitle(const std::string& text) { m_title->SetText(text); }

    /// It enlarges the drawing, not the hit test.
    void SetMouseOverScale(float scale) { m_overScale = scale; }
    void SetPressed(bool pressed) { m_looksPressed = pressed; }
    /// Makes the control's rectangle a hit too.
    void UseRectAndTextureTestpoint(bool use) { m_rectHitsToo = use; }
    /// Without it, the key equivalent of a hidden button still fires.
    void DisableIfHidden(bool disable) { m_disableIfHidden = disable; }

private:
    using Listener = QuorFramework::CButtonListener;

    CButtonEntity(Sprite up, Sprite over, Sprite down, const std::string& name, Listener* listener);

    static Sprite CopyOf(const std::string& resourceName);
    /// Of an animation, the frame on show.
    static Sprite CopyOf(const hgeSprite* sprite);
    void Tell(void (Listener::*operation)(const std::string&)) const;

    Handle<Listener> m_listener;
    QuorFramework::OwnedEntity<CTextEntity> m_title;
    Sprite m_up, m_over, m_down;
    Sprite m_lastDrawn;
    float m_overScale = 1;
    bool m_looksOver = false;
    bool m_looksPressed = false;
    bool m_disableIfHidden = false;
    bool m_rectHitsToo = false;
};

}  // namespace Orvane
