#pragma once

#include "engine/scene/sprites/AnimEntity.h"

/// The animation entity that scripts make and see.
class CAnimExEntity : public QuorFramework::CAnimEntity {};
