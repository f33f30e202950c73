#pragma once

#include "engine/scene/Entity.h"

namespace QuorFramework {

/// An entity that changes its parent over time, and is never drawn. It runs only if somebody updates it.
class CEffector : public CEntity {
public:
    CEffector() { SetVisible(false); }
};

}  // namespace QuorFramework
