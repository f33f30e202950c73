#pragma once

#include <string>

#include "engine/core/base/Trackable.h"

namespace QuorFramework {

/// Hears of buttons by their names. Pass a copy of the name: a listener may rename the button.
class CButtonListener : public virtual Orvane::Trackable {
public:
    virtual void OnButtonPressed(const std::string& /*name*/) {}
    virtual void OnButtonReleased(const std::string& /*name*/) {}
    virtual void OnButtonMouseEnter(const std::string& /*name*/) {}
    virtual void OnButtonMouseLeave(const std::string& /*name*/) {}
};

}  // namespace QuorFramework
