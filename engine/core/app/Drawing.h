#pragma once

#include "engine/core/base/Transform2D.h"
#include "engine/platform/graphics/hgeRect.h"

namespace Orvane {

void SetQuadRect(hgeQuad& quad, const Rect& rect);
void SetQuadColor(hgeQuad& quad, Platform::Color color);

/// In the console's translucent dark blue.
void FillRect(const Rect& rect);
void DrawRectOutline(Platform::Color color, const Rect& rect);
/// The corners may come in any order.
void DrawRectTransformed(Platform::Color color, const hgeRect& corners, const CTransform2D& transform);
void DrawCross(Platform::Color color, float x, float y);

}  // namespace Orvane
