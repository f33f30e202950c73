#pragma once

#include <list>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Entity.h"

namespace QuorFramework {

/// Owns, updates, draws and deletes the entities, and keeps the stack that decides which has the focus.
class EntityManager {
public:
    EntityManager();
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;
    /// It must be empty by then: dying entities reach the manager through the engine.
    ~EntityManager() = default;

    /// Takes the entity over. It is drawn after this frame's update, and first updated in the next.
    /// An entity that the manager or another entity owns already stays as it is.
    void AddEntity(CEntity* entity);

    void Update(float dt);
    /// By layer, then by screen z; equals keep their order.
    void Render();

    /// An entity may stand on the stack more than once.
    void SetFocusTo(CEntity* entity);
    void ReleaseFocus(CEntity* entity);
    CEntity* GetFocused() const { return m_focusStack.empty() ? nullptr : m_focusStack.back(); }

    /// These three know only the entities that have been admitted.
    CEntity* FindEntity(const std::string& fullName) const;
    void DestroyEntity(CEntity* entity);
    void DestroyEntityByName(const std::string& fullName) { DestroyEntity(FindEntity(fullName)); }

    void SetNeedsSort() { m_needsSort = true; }
    /// An entity has been marked destroyed, so the next sweep has something to find.
    void NoteDestroyed() { m_anyDestroyed = true; }

    /// Gives the entity up, pending or admitted, for another entity to own. False if one already does.
    bool RemoveFromPending(CEntity* entity);
    /// For an entity whose owning entity lets it go.
    void HandToScript(CEntity* entity) { SetOwner(entity, CEntity::Owner::Script); }

    /// Deletes the entities that exist now, without focus calls. For shutdown, while scripts can still hear of it.
    void DeleteAll();
    bool IsEmpty() const { return m_entities.empty() && m_pending.empty() && m_discarded.empty(); }

private:
    friend class CEntity;

    /// A slot whose entity has left holds null until the list is next closed up.
    using Slots = std::vector<CEntity*>;
    using Owner = CEntity::Owner;

    struct SortKey {
        float layer;
        float z;
        CEntity* entity;
    };

    void SweepDestroyed();
    void UpdateLiving(float dt);
    void AdmitPending();
    void CloseUpOwned();
    void Sweep(CEntity* entity);
    static void Delete(CEntity* entity);

    Slots* SlotsOf(Owner owner);
    void SetOwner(CEntity* entity, Owner owner);
    void OnActiveChanged(const CEntity& entity);
    void Discard(CEntity* entity);
    void Forget(CEntity* entity);

    void AddToRenderList(CEntity* entity);
    void RemoveFromRenderList(CEntity* entity);
    void CloseUpRenderList();
    void SortRenderList();
    static bool RenderOrderLess(const SortKey& a, const SortKey& b);

    void RemoveFromFocusStack(CEntity* entity);
    void NotifyFocused();

    Slots m_entities;
    std::vector<bool> m_activeSlots;  ///< By slot of m_entities: whether its entity is active.
    Slots m_pending;
    Slots m_discarded;  ///< Those that a script owned and has let go.
    Slots m_renderList;
    std::vector<SortKey> m_sortKeys;
    std::list<CEntity*> m_focusStack;
    bool m_needsSort = false;
    bool m_anyDestroyed = false;
};

/// Makes an entity and hands it to the manager.
template <class T, class... Arguments>
T* CreateManaged(Arguments... arguments) {
    auto* entity = new T(std::forward<Arguments>(arguments)...);
    entity->GetManager().AddEntity(entity);
    return entity;
}

}  // namespace QuorFramework
