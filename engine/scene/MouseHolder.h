#pragma once

#include "engine/scene/Entity.h"

/// An invisible entity that follows the mouse, and takes the mouse along when something else moves it.
class CMouseHolder : public QuorFramework::CEntity {
public:
    /// Made on first use, and again if it has been deleted. The manager owns it.
    static CMouseHolder& Instance();

    void Update(float dt) override;
    /// Its children are not told.
    void OnPositionChanged() override;

private:
    CMouseHolder();

    bool m_warps = true;
};
