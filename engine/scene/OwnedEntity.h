#pragma once

#include <memory>
#include <utility>

#include "engine/scene/EntityManager.h"

namespace QuorFramework {

struct OwnedEntityDeleter {
    void operator()(CEntity* entity) const {
        entity->Expire();
        delete entity;
    }
};

/// An entity that is part of another, which updates it and takes it along when it is deleted. The owner must not
/// reset the pointer earlier, since entities go only in the sweep: it calls Disown instead.
template <class T>
using OwnedEntity = std::unique_ptr<T, OwnedEntityDeleter>;

/// Takes the entity from the manager or the script that has it. Empty if it belongs to an entity already.
template <class T>
OwnedEntity<T> Own(T* entity) {
    return OwnedEntity<T>(entity->GetManager().RemoveFromPending(entity) ? entity : nullptr);
}

template <class T, class... Arguments>
OwnedEntity<T> MakeOwned(Arguments&&... arguments) {
    return Own(new T(std::forward<Arguments>(arguments)...));
}

/// Leaves the entity to the script that refers to it, or to a new owner.
template <class T>
T* Disown(OwnedEntity<T> owned) {
    owned->GetManager().HandToScript(owned.get());
    return owned.release();
}

}  // namespace QuorFramework
