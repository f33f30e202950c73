#pragma once

#include <memory>

#include "engine/core/base/Trackable.h"

namespace Orvane {

/// A pointer that reads as null once its object is gone. Every pointer that outlives a call without owning is one.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : m_object(object) {
        if (object) {
            m_token = static_cast<const Trackable*>(object)->Token();
        }
    }

    T* Get() const { return m_token.expired() ? nullptr : m_object; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

private:
    T* m_object = nullptr;
    std::weak_ptr<const void> m_token;
};

}  // namespace Orvane
