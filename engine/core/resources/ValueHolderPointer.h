#pragma once

#include <utility>

#include "engine/core/base/Handle.h"
#include "engine/core/resources/ValueHolder.h"

namespace Orvane {

/// Holds one count of a value holder. The last to let go tells the owner, or deletes a holder that has none.
/// An owner may delete its holders at any time, and must before it goes itself; their pointers are empty then.
template <class T, class Owner>
class CValueHolderPointer {
public:
    using ReleaseOperation = void (Owner::*)(CValueHolder<T>*);

    CValueHolderPointer() = default;
    CValueHolderPointer(CValueHolder<T>* holder, Owner* owner, ReleaseOperation release)
        : m_holder(holder), m_owner(owner), m_release(release) {
        if (holder) {
            holder->Retain();
        }
    }
    CValueHolderPointer(const CValueHolderPointer& other)
        : CValueHolderPointer(other.m_holder, other.m_owner, other.m_release) {}
    CValueHolderPointer& operator=(CValueHolderPointer other) noexcept {
        std::swap(m_holder, other.m_holder);
        std::swap(m_owner, other.m_owner);
        std::swap(m_release, other.m_release);
        return *this;
    }
    ~CValueHolderPointer() { Reset(); }

    void Reset() {
        CValueHolder<T>* holder = std::exchange(m_holder, {});
        if (!holder) {
            return;
        }
        holder->Release();
        if (holder->GetCount() > 0) {
            return;
        }
        if (m_owner && m_release) {
            (m_owner->*m_release)(holder);
        } else {
            delete holder;
        }
    }

    /// The value; null or 0 for an empty pointer.
    T Get() const { return m_holder ? m_holder->GetValue() : T{}; }
    T operator->() const { return Get(); }
    decltype(auto) operator*() const { return *Get(); }
    explicit operator bool() const { return m_holder.Get() != nullptr; }

private:
    Handle<CValueHolder<T>> m_holder;
    Owner* m_owner = nullptr;
    ReleaseOperation m_release = nullptr;
};

}  // namespace Orvane
