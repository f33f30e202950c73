#pragma once

#include <map>
#include <string>

#include "engine/widgets/GUIControl.h"

/// A layer of the game that fades in and out. Though a control, it takes neither hover nor clicks itself.
class CScreenEntity : public Orvane::CGUIControl {
public:
    explicit CScreenEntity(const std::string& name) { SetName(name); }

    void Update(float dt) override;
    void OnFocusGained() override { m_hasFocus = true; }
    void OnFocusLost() override { m_hasFocus = false; }

    /// Fades in from the present opacity, and lets the children go on.
    void ScreenShow();
    /// Stops the children and fades out; then the screen is hidden and paused.
    void ScreenHide();
    /// Fades out; then the screen is destroyed.
    virtual void ScreenDestroy();
    virtual void OnButtonPress(const std::string& /*name*/) {}
    virtual bool HasFocus() const { return m_hasFocus; }

    void StopChildren();
    void ActivateChildren();

    /// The change of opacity in a second.
    float GetFadeSpeedMultiplier() const { return m_fadeSpeed; }
    void SetFadeSpeedMultiplier(float multiplier) { m_fadeSpeed = multiplier; }

protected:
    /// While the screen has the focus, the key presses the button of that name.
    void MapKey(int key, const std::string& buttonName) { m_keyMap[key] = buttonName; }
    bool DestroysAfterFade() const { return m_destroyAfterFade; }

private:
    enum class Fade { None, In, Out };

    void UpdateFade(float dt);
    void EndFadeOut();
    void PressMappedKeys();

    std::map<int, std::string> m_keyMap;
    Fade m_fade = Fade::None;
    float m_fadeSpeed = 2;
    bool m_destroyAfterFade = false;
    bool m_hasFocus = false;
};
