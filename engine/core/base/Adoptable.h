#pragma once

#include "engine/core/base/Trackable.h"

namespace Orvane {

/// An object that belongs to the script that has it whenever the program does not hold it.
class Adoptable : public virtual Trackable {
public:
    virtual bool IsHeld() const = 0;

    /// No script refers to the object any more, so it is to go once the program does not hold it. Called from the
    /// garbage collector, which may run in the middle of anything.
    virtual void Abandon() = 0;

protected:
    /// To be called whenever the answer of IsHeld may have changed.
    void HoldChanged() {
        if (Peer* peer = GetPeer()) {
            peer->OnHoldChanged();
        }
    }
};

}  // namespace Orvane
