#pragma once

#include "engine/scene/effectors/AnimationEffector.h"

namespace QuorFramework {

/// An effector crosses one key a frame, so this many already take minutes.
inline constexpr unsigned kMaxSplineSteps = 10'000;

/// Sets the X and Y keys of a cubic Bezier curve, one more than there are steps. Mind the order of the points.
void MakePositionKeysBySpline(CAnimationEffector& effector, hgeVector start, hgeVector firstControl, hgeVector end,
                              hgeVector secondControl, unsigned steps, float duration, float startTime);

}  // namespace QuorFramework
