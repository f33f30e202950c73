#pragma once

#include <utility>

#include "engine/core/base/Geometry.h"
#include "engine/scene/Entity.h"

namespace QuorFramework {

/// Whether a control or GUI entity lays claim to the mouse at that point.
template <class Widget>
bool ClaimsMouse(const Widget& widget, Orvane::Point mouse) {
    return widget.IsVisible() && !widget.IsPaused() && widget.TestPoint(mouse.x, mouse.y);
}

/// By layer, then by depth. Of two equals neither lies under the other.
inline bool LiesUnder(const CEntity& entity, const CEntity& other) {
    return std::pair(entity.GetLayer(), entity.GetScrZ()) < std::pair(other.GetLayer(), other.GetScrZ());
}

}  // namespace QuorFramework
