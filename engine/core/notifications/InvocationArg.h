#pragma once

#include "engine/core/base/RefCounter.h"

namespace Orvane {

/// A stored action that takes one argument. Whoever invokes one holds a CPointer to it meanwhile, as the action may
/// well replace itself.
template <class T>
class CInvocationArg : public CRefCounter {
public:
    /// The object that the action acts on, by which an observer is removed.
    virtual const CRefCounter* GetTarget() const { return nullptr; }
    virtual void Invoke(T /*argument*/) {}
};

}  // namespace Orvane
