#pragma once

#include <memory>
#include <string>

#include "engine/platform/graphics/hgeSprite.h"
#include "engine/widgets/GUIControl.h"

namespace Orvane {

class CCheckBox : public CGUIControl {
public:
    void Render() override;
    void OnLeftButton(bool down) override;

    /// Anything but 0 is checked.
    int GetState() const { return m_state; }
    void SetState(int state) { m_state = state; }

    void SetOnTexture(const std::string& name);
    /// This picture does not fade with the box.
    void SetOffTexture(const std::string& name);

private:
    int m_state = 0;
    std::shared_ptr<hgeSprite> m_on;
    std::shared_ptr<hgeSprite> m_off;
};

}  // namespace Orvane
