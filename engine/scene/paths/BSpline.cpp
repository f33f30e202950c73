/*
 * Turns each sample but the last into a parameter that counts spans. Its whole part picks the
 * control points, and PointAt blends them by how far it lies between the knots. SampleBSpline
 * checks the order and the counts first, as the array and the divisions in PointAt rely on them.
 */
#include "engine/scene/paths/BSpline.h"

#include <algorithm>
#include <array>

namespace {

int CountSpans(const std::vector<hgeVector>& controls, int order) {
    return static_cast<int>(controls.size()) - order + 1;
}

/// De Boor's algorithm, for a parameter from 0 up to but not including the number of spans.
hgeVector PointAt(const std::vector<hgeVector>& controls, int order, double parameter) {
    const int span = static_cast<int>(parameter);
    const int spans = CountSpans(controls, order);
    // The clamp repeats the end knots, which makes the curve start at the first control point.
    const auto knot = [&](int index) { return std::clamp(span + index - order + 1, 0, spans); };

    std::array<hgeVector, kMaxBSplineOrder> points;
    std::copy_n(controls.begin() + span, order, points.begin());
    for (int round = 1; round < order; ++round) {
        // Runs downwards, as points[i - 1] must still hold the last round's value.
        for (int i = order - 1; i >= round; --i) {
            const auto weight = static_cast<float>((parameter - knot(i)) / (knot(i + order - round) - knot(i)));
            points[i] = points[i - 1] * (1 - weight) + points[i] * weight;
        }
    }
    return points[order - 1];
}

}  // namespace

std::vector<hgeVector> SampleBSpline(const std::vector<hgeVector>& controls, int order, int sampleCount) {
    if (sampleCount < 2 || order < 1 || order > kMaxBSplineOrder || CountSpans(controls, order) < 1) {
        return {};
    }
    const int steps = std::min(sampleCount, kMaxBSplineSamples) - 1;
    const double spans = CountSpans(controls, order);
    std::vector<hgeVector> samples;
    samples.reserve(steps + 1);
    for (int step = 0; step < steps; ++step) {
        samples.push_back(PointAt(controls, order, step * spans / steps));
    }
    // PointAt would take this parameter for one more span and read past the controls.
    samples.push_back(controls.back());
    return samples;
}
