#pragma once

#include <optional>
#include <string>

#include "engine/core/resources/ResourceManager.h"
#include "engine/widgets/GUIControl.h"

namespace Orvane {

/// One line of input, in the font that the attribute "Font name" names. Enter fires the action; a click does not.
class CTextField : public CGUIControl {
public:
    void Update(float dt) override;
    void Render() override;
    void OnLeftButton(bool /*down*/) override {}

    const std::string& GetText() const { return m_text; }
    /// A change posts the notification "TextChanged".
    void SetText(const std::string& text);

    /// Every editable field takes what is typed, wherever the mouse is.
    bool IsEditable() const { return m_editable; }
    void SetEditable(bool editable) { m_editable = editable; }
    /// Negative for no limit. Typing also stops where the text, caret and all, would no longer fit the rectangle.
    int GetMaxLength() const { return m_maxLength; }
    void SetMaxLength(int length) { m_maxLength = length; }
    void SetTracking(float tracking) { m_tracking = tracking; }

    bool GetAcceptsSeparatorCharacters() const { return m_acceptsSeparators; }
    void SetAcceptsSeparatorCharacters(bool accepts) { m_acceptsSeparators = accepts; }
    bool GetAcceptsCyrillicCharacters() const { return m_acceptsCyrillic; }
    void SetAcceptsCyrillicCharacters(bool accepts) { m_acceptsCyrillic = accepts; }

private:
    void TakeCharacter(int character);
    bool Accepts(int character) const;
    bool Fits(const std::string& text) const;
    FontPointer FindFont() const;

    std::string m_text;
    std::optional<float> m_tracking;
    int m_maxLength = -1;
    bool m_editable = false;
    bool m_acceptsSeparators = true;
    bool m_acceptsCyrillic = false;
};

}  // namespace Orvane
