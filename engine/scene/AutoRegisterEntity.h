#pragma once

#include "engine/core/base/Handle.h"
#include "engine/scene/EntityManager.h"

/// An entity that hands itself to the manager, and may be bound to another entity.
class CAutoRegisterEntity : public QuorFramework::CEntity {
public:
    CAutoRegisterEntity() { GetManager().AddEntity(this); }

    CEntity* GetOwner() const { return m_owner; }

    /// Also attaches the entity to the owner, if there is one.
    void SetOwner(CEntity* owner) {
        m_owner = owner;
        AttachTo(owner);
    }

private:
    Orvane::Handle<CEntity> m_owner;
};
