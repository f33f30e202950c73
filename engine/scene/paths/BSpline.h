#pragma once

#include <vector>

#include "engine/platform/graphics/hgeVector.h"

/// These bound the time and the memory that a path file can ask for.
inline constexpr int kMaxBSplineOrder = 32;
inline constexpr int kMaxBSplineSamples = 100'000;

/// Evenly spaced samples of the uniform B-spline that runs from the first control point to the last; no more than
/// kMaxBSplineSamples. Empty for fewer than two samples, or an order that is not between 1 and both the number of
/// control points and kMaxBSplineOrder.
std::vector<hgeVector> SampleBSpline(const std::vector<hgeVector>& controls, int order, int sampleCount);
