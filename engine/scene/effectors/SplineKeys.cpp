/*
 * Samples a cubic Bezier curve at evenly spaced parameters and stores each sample as an X key and
 * a Y key of the same time, so that the effector's two channels trace the curve together.
 */
#include "engine/scene/effectors/SplineKeys.h"

#include <algorithm>

namespace QuorFramework {

void MakePositionKeysBySpline(CAnimationEffector& effector, hgeVector start, hgeVector firstControl, hgeVector end,
                              hgeVector secondControl, unsigned steps, float duration, float startTime) {
    steps = std::min(steps, kMaxSplineSteps);
    // No steps would divide by zero; as it is, they give one key, at the start.
    const float stride = 1 / static_cast<float>(std::max(steps, 1U));
    float done = 0;
    for (unsigned step = 0; step <= steps; ++step) {
        const float left = 1 - done;
        const hgeVector point = start * (left * left * left) + firstControl * (3 * done * left * left) +
                                secondControl * (3 * done * done * left) + end * (done * done * done);
        const float time = done * duration + startTime;
        effector.SetKey(CAnimationEffector::Channel::X, time, point.x);
        effector.SetKey(CAnimationEffector::Channel::Y, time, point.y);
        done += stride;
    }
}

}  // namespace QuorFramework
