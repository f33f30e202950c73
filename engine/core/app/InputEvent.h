#pragma once

#include "engine/core/base/RefCounter.h"
#include "engine/platform/Input.h"

namespace Orvane {

enum class EInputType { Other, LeftDown, LeftUp, RightDown, RightUp, MouseMove, Wheel, KeyDown, KeyUp };

/// It carries no key code: whoever wants keys asks the 2D engine.
class CInputEvent : public CRefCounter {
public:
    CInputEvent(float x, float y, EInputType type, int wheel) : m_x(x), m_y(y), m_type(type), m_wheel(wheel) {}
    explicit CInputEvent(const hgeInputEvent& event);

    float GetX() const { return m_x; }
    float GetY() const { return m_y; }
    EInputType GetType() const { return m_type; }
    int GetWheel() const { return m_wheel; }

private:
    float m_x, m_y;
    EInputType m_type;
    int m_wheel;
};

}  // namespace Orvane
