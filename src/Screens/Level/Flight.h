#pragma once

#include "engine/scene/Entity.h"

/// A found object pulses where it lies, and then flies to the panel.
inline constexpr float kPulseSeconds = 1.1f;
inline constexpr float kArrivalSeconds = 1.85f;

/// Starts both, along a random curve. The object must be, or become, a root of the scene.
void StartFlight(QuorFramework::CEntity& object, hgeVector destination);
