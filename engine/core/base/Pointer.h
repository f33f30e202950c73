#pragma once

#include <utility>

#include "engine/core/base/Handle.h"
#include "engine/core/base/RefCounter.h"

namespace Orvane {

/// Holds one count of a CRefCounter; the last to let go deletes the object. An object with another owner is not
/// kept alive, and reads as null once that owner has deleted it.
template <class T>
class CPointer {
public:
    CPointer() = default;
    CPointer(T* object) : m_object(object) {
        if (T* held = Get()) {
            held->Retain();
        }
    }
    CPointer(const CPointer& other) : CPointer(other.Get()) {}
    CPointer(CPointer&& other) noexcept : m_object(std::exchange(other.m_object, {})) {}
    CPointer& operator=(CPointer other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~CPointer() { Reset(); }

    void Reset() {
        CRefCounter* object = std::exchange(m_object, {}).Get();
        if (!object) {
            return;
        }
        object->Release();
        if (object->GetCount() == 0 && object->IsOwnedByCount()) {
            object->Expire();
            delete object;
        }
    }

    T* Get() const { return m_object; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

private:
    Handle<T> m_object;
};

}  // namespace Orvane
