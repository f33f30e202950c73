#pragma once

#include "engine/core/base/Geometry.h"
#include "engine/platform/HGE.h"

namespace Orvane {

/// Where the mouse is now, which a script may have changed since the engine stored it for the frame.
inline Point GetMousePosition() {
    Point position;
    hgeRef()->Input_GetMousePos(&position.x, &position.y);
    return position;
}

inline void SetMousePosition(float x, float y) {
    hgeRef()->Input_SetMousePos(x, y);
}

}  // namespace Orvane
