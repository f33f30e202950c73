#pragma once

#include "engine/core/base/Trackable.h"

namespace Orvane {

/// The count of an object that is shared through CPointer.
class CRefCounter : public virtual Trackable {
public:
    CRefCounter() = default;
    CRefCounter(const CRefCounter&) = delete;
    CRefCounter& operator=(const CRefCounter&) = delete;

    void Retain() { ++m_count; }
    /// Never deletes; CPointer does.
    void Release() { --m_count; }
    int GetCount() const { return m_count; }

    /// False where the object has another owner, as controls and the application do. No count deletes it then.
    virtual bool IsOwnedByCount() const { return true; }

private:
    int m_count = 0;
};

}  // namespace Orvane
