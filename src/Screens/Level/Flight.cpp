/*
 * Gives an object the animation of being found: it swells twice on the spot and then shrinks as it
 * flies along a random curve to its destination. Scale and position keys go into one effector,
 * which is played once both sets are in place.
 */
#include "src/Screens/Level/Flight.h"

#include "engine/platform/HGE.h"
#include "engine/scene/EntityManager.h"
#include "engine/scene/effectors/SplineKeys.h"

using namespace QuorFramework;

namespace {

/// Factors of the object's own scale.
constexpr KeyList::Key kScaleKeys[] = {{0, 1},       {0.3f, 1.5f},       {0.6f, 1},
                                       {0.9f, 1.5f}, {kPulseSeconds, 1}, {kArrivalSeconds, 0.3f}};
// Added to kPulseSeconds this must give kArrivalSeconds, 1.1 + 0.75 = 1.85, or the shrinking and
// the flight would end at different times.
constexpr float kFlightSeconds = 0.75f;
constexpr unsigned kFlightSteps = 20;
constexpr float kMaxSwerve = 256;
constexpr float kApproachHeight = 200;

float RandomSwerve() {
    return hgeRef()->Random_Float(-kMaxSwerve, kMaxSwerve);
}

}  // namespace

void StartFlight(CEntity& object, hgeVector destination) {
    auto* effector = CreateManaged<CAnimationEffector>();
    effector->AttachTo(&object);
    for (const auto [time, factor] : kScaleKeys) {
        // An object at scale 0.5 swells to 0.75 and arrives at 0.15.
        effector->SetKey(CAnimationEffector::Channel::Scale, time, object.GetScale() * factor);
    }

    const hgeVector start(object.GetScrX(), object.GetScrY());
    const hgeVector approach = destination + hgeVector(RandomSwerve(), -kApproachHeight);
    // Drawn in a statement of its own, because the order in which arguments are evaluated is not
    // fixed and two draws in one call could swap.
    const float swerveY = RandomSwerve();
    const hgeVector departure = start + hgeVector(RandomSwerve(), swerveY);
    MakePositionKeysBySpline(*effector, start, departure, destination, approach, kFlightSteps, kFlightSeconds,
                             kPulseSeconds);
    effector->Play();
}
