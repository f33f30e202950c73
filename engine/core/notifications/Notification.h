/*
 * Pairs an event's name with the object it concerns, both given at creation and compared by each
 * handler on delivery.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/core/base/Pointer.h"

namespace Orvane {

class CNotification : public CRefCounter {
public:
    static CPointer<CNotification> Create(CRefCounter* object, std::string name) {
        // The constructor is private, so a new notification goes straight into a CPointer.
        return new CNotification(object, std::move(name));
    }

    const std::string& GetName() const { return m_name; }
    /// Null for an entity that has been deleted since.
    CRefCounter* GetObject() const { return m_object; }

private:
    CNotification(CRefCounter* object, std::string name) : m_name(std::move(name)), m_object(object) {}

    std::string m_name;
    CPointer<CRefCounter> m_object;
};

}  // namespace Orvane
