/*
 * Holds an optional clip rectangle and hands it to the graphics engine just before a drawable
 * draws, then lifts it afterwards. Both calls test the same flag, so it must not change between
 * them.
 */
#include "engine/scene/RenderClipper.h"

#include "engine/platform/HGE.h"
#include "engine/platform/Numbers.h"

namespace Orvane {

void CRenderClipper::SetClippingRect(float x, float y, float width, float height) {
    m_rect = {x, y, width, height};
    m_enabled = true;
}

void CRenderClipper::AssignClippingRect(const CRenderClipper& other) {
    m_rect = other.m_rect;
    // The flag is copied too, so assigning from a clipper without a rectangle switches this one
    // off.
    m_enabled = other.m_enabled;
}

void CRenderClipper::ApplyClipping() const {
    using Platform::ToInt;
    if (m_enabled) {
        hgeRef()->Gfx_SetClipping(ToInt(m_rect.x), ToInt(m_rect.y), ToInt(m_rect.width), ToInt(m_rect.height));
    }
}

void CRenderClipper::RestoreClipping() const {
    if (m_enabled) {
        // Called without arguments, this clears the clipping; it does not bring back a rectangle
        // that was set before ApplyClipping.
        hgeRef()->Gfx_SetClipping();
    }
}

}  // namespace Orvane
