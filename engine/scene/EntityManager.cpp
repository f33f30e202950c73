#include "engine/scene/EntityManager.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/base/Handle.h"
#include "engine/core/base/Memory.h"

namespace QuorFramework {
namespace {

constexpr size_t kReservedSlots = 2048;

/// NaN would leave the sort without an order.
float Comparable(float value) {
    return std::isnan(value) ? 0 : value;
}

/// Visits the entities that stand in the list when the walk begins, and still do when their turn comes.
template <class Visit>
void ForEach(const std::vector<CEntity*>& slots, Visit visit) {
    // By index, and only as far as the first count: a visit may add entities and move the list's storage.
    for (size_t i = 0, count = slots.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        if (CEntity* entity = slots[i]) {
            visit(entity);
        }
    }
}

/// Removes the empty slots, and tells each entity that moves where it now stands; `moved(from, to)` hears of each.
template <class SlotOf, class Moved>
void CloseUp(std::vector<CEntity*>& slots, SlotOf slotOf, Moved moved) {
    size_t kept = std::find(slots.begin(), slots.end(), nullptr) - slots.begin();
    for (size_t i = kept; i < slots.size(); ++i) {
        if (CEntity* entity = slots[i]) {
            slotOf(entity) = kept;
            moved(i, kept);
            slots[kept++] = entity;
        }
    }
    slots.resize(kept);
}

template <class SlotOf>
void CloseUp(std::vector<CEntity*>& slots, SlotOf slotOf) {
    CloseUp(slots, slotOf, [](size_t /*from*/, size_t /*to*/) {});
}

/// How many places ahead of the drawing the render list's walk asks for an entity; its parts are asked for halfway.
constexpr size_t kAskAhead = 8;

}  // namespace

EntityManager::EntityManager() {
    for (Slots* slots : {&m_entities, &m_pending, &m_renderList}) {
        slots->reserve(kReservedSlots);
    }
}

void EntityManager::AddEntity(CEntity* entity) {
    if (entity && entity->m_places.owner == Owner::Script) {
        SetOwner(entity, Owner::ManagerPending);
        entity->OnAdded();
    }
}

bool EntityManager::RemoveFromPending(CEntity* entity) {
    if (entity->m_places.owner == Owner::Entity) {
        return false;
    }
    SetOwner(entity, Owner::Entity);
    return true;
}

void EntityManager::Update(float dt) {
    SweepDestroyed();
    UpdateLiving(dt);
    AdmitPending();
}

void EntityManager::SweepDestroyed() {
    // A frame in which nothing died leaves a crowd of entities untouched here.
    if (std::exchange(m_anyDestroyed, false)) {
        ForEach(m_entities, [this](CEntity* entity) {
            if (!entity->IsAlive()) {
                Sweep(entity);
            }
        });
    }
    ForEach(m_discarded, [this](CEntity* entity) { Sweep(entity); });
    CloseUpOwned();
    // Frames may be updated and not drawn, as while the window is away.
    CloseUpRenderList();
}

void EntityManager::UpdateLiving(float dt) {
    // As ForEach; the flags pass over a crowd of inactive sprites without reaching into each.
    for (size_t i = 0, count = m_entities.size(); i < count; ++i) {
        CEntity* entity = m_entities[i];
        if (m_activeSlots[i] && entity && entity->IsUpdatable()) {
            entity->Update(dt);
        }
    }
}

void EntityManager::AdmitPending() {
    ForEach(m_pending, [this](CEntity* entity) {
        SetOwner(entity, Owner::ManagerAdmitted);
        entity->UpdateRenderState();
        // Marked before it was admitted, so the sweep that has just run could not see it.
        if (!entity->IsAlive()) {
            NoteDestroyed();
        }
    });
    m_pending.clear();
}

void EntityManager::Sweep(CEntity* entity) {
    const bool hadFocus = GetFocused() == entity;
    RemoveFromFocusStack(entity);
    if (hadFocus) {
        NotifyFocused();
    }
    RemoveFromRenderList(entity);

    // The focus may also be with something that the entity owns, or come back to it in its last words.
    entity->OnDeleting();
    const Orvane::Handle<CEntity> focused = GetFocused();
    const bool wasFocused = focused != nullptr;
    Delete(entity);
    if (wasFocused && !focused) {
        NotifyFocused();
    }
}

void EntityManager::Delete(CEntity* entity) {
    // A script may have handed it to a sequence while it heard the last words.
    if (entity->m_places.owner != Owner::Entity && entity->m_places.owner != Owner::Script) {
        entity->Expire();
        delete entity;
    }
}

void EntityManager::DeleteAll() {
    for (const Slots* slots : {&m_entities, &m_pending, &m_discarded}) {
        ForEach(*slots, [](CEntity* entity) {
            entity->OnDeleting();
            Delete(entity);
        });
    }
    CloseUpOwned();
}

void EntityManager::CloseUpOwned() {
    const auto slotOf = [](CEntity* entity) -> size_t& { return entity->m_places.slot; };
    CloseUp(m_entities, slotOf, [this](size_t from, size_t to) { m_activeSlots[to] = m_activeSlots[from]; });
    m_activeSlots.resize(m_entities.size());
    for (Slots* slots : {&m_pending, &m_discarded}) {
        CloseUp(*slots, slotOf);
    }
}

EntityManager::Slots* EntityManager::SlotsOf(Owner owner) {
    switch (owner) {
        case Owner::ManagerPending:
            return &m_pending;
        case Owner::ManagerAdmitted:
            return &m_entities;
        case Owner::ManagerDiscarded:
            return &m_discarded;
        case Owner::Script:
        case Owner::Entity:
            break;
    }
    return nullptr;
}

void EntityManager::SetOwner(CEntity* entity, Owner owner) {
    CEntity::Places& places = entity->m_places;
    if (Slots* old = SlotsOf(places.owner)) {
        (*old)[places.slot] = nullptr;
    }
    places.owner = owner;
    if (Slots* slots = SlotsOf(owner)) {
        places.slot = slots->size();
        slots->push_back(entity);
    }
    if (owner == Owner::ManagerAdmitted) {
        m_activeSlots.push_back(entity->m_active);
    }
    entity->ReviewHold();
}

void EntityManager::OnActiveChanged(const CEntity& entity) {
    if (entity.m_places.owner == Owner::ManagerAdmitted) {
        m_activeSlots[entity.m_places.slot] = entity.m_active;
    }
}

void EntityManager::Discard(CEntity* entity) {
    entity->Expire();
    RemoveFromRenderList(entity);
    SetOwner(entity, Owner::ManagerDiscarded);
}

void EntityManager::Forget(CEntity* entity) {
    RemoveFromFocusStack(entity);
    RemoveFromRenderList(entity);
    if (Slots* slots = SlotsOf(entity->m_places.owner)) {
        (*slots)[entity->m_places.slot] = nullptr;
    }
}

CEntity* EntityManager::FindEntity(const std::string& fullName) const {
    if (fullName.empty()) {
        return nullptr;
    }
    const auto found = std::find_if(m_entities.begin(), m_entities.end(), [&](const CEntity* entity) {
        return entity && fullName.ends_with(entity->GetName()) && entity->GetFullName() == fullName;
    });
    return found == m_entities.end() ? nullptr : *found;
}

void EntityManager::DestroyEntity(CEntity* entity) {
    if (entity && entity->m_places.owner == Owner::ManagerAdmitted) {
        entity->Destroy();
    }
}

void EntityManager::Render() {
    if (std::exchange(m_needsSort, false)) {
        SortRenderList();
    }
    CloseUpRenderList();
    // An entity and its picture lie apart, and a frame reaches every one: asking for those a few places ahead lets
    // their memory arrive while this one is drawn. By index, as ForEach.
    for (size_t i = 0, count = m_renderList.size(); i < count; ++i) {
        if (const CEntity* ahead = i + kAskAhead < count ? m_renderList[i + kAskAhead] : nullptr) {
            Orvane::Prefetch(ahead, sizeof(CEntity));
        }
        if (const CEntity* soon = i + kAskAhead / 2 < count ? m_renderList[i + kAskAhead / 2] : nullptr) {
            soon->PrefetchParts();
        }
        if (CEntity* entity = m_renderList[i]; entity && entity->IsAlive()) {
            entity->Render();
        }
    }
}

void EntityManager::CloseUpRenderList() {
    CloseUp(m_renderList, [](CEntity* entity) -> size_t& { return entity->m_places.renderSlot; });
}

void EntityManager::SortRenderList() {
    m_sortKeys.clear();
    ForEach(m_renderList, [this](CEntity* entity) {
        m_sortKeys.push_back({Comparable(entity->GetLayer()), Comparable(entity->GetScrZ()), entity});
    });
    if (std::is_sorted(m_sortKeys.begin(), m_sortKeys.end(), &RenderOrderLess)) {
        return;
    }
    std::stable_sort(m_sortKeys.begin(), m_sortKeys.end(), &RenderOrderLess);
    m_renderList.clear();
    for (const SortKey& key : m_sortKeys) {
        key.entity->m_places.renderSlot = m_renderList.size();
        m_renderList.push_back(key.entity);
    }
}

bool EntityManager::RenderOrderLess(const SortKey& a, const SortKey& b) {
    return std::tie(a.layer, a.z) < std::tie(b.layer, b.z);
}

void EntityManager::AddToRenderList(CEntity* entity) {
    CEntity::Places& places = entity->m_places;
    if (!std::exchange(places.inRenderList, true)) {
        places.renderSlot = m_renderList.size();
        m_renderList.push_back(entity);
        m_needsSort = true;
    }
}

void EntityManager::RemoveFromRenderList(CEntity* entity) {
    if (std::exchange(entity->m_places.inRenderList, false)) {
        m_renderList[entity->m_places.renderSlot] = nullptr;
    }
}

void EntityManager::SetFocusTo(CEntity* entity) {
    if (!entity) {
        return;
    }
    if (CEntity* focused = GetFocused()) {
        focused->OnFocusLost();
    }
    entity->m_places.focus.push_back(m_focusStack.insert(m_focusStack.end(), entity));
    entity->OnFocusGained();
}

void EntityManager::ReleaseFocus(CEntity* entity) {
    if (!entity || m_focusStack.empty()) {
        return;
    }
    entity->OnFocusLost();
    auto& places = entity->m_places.focus;
    if (GetFocused() == entity) {
        m_focusStack.pop_back();
        places.pop_back();
        NotifyFocused();
    } else if (!places.empty()) {
        m_focusStack.erase(places.front());
        places.erase(places.begin());
    }
}

void EntityManager::RemoveFromFocusStack(CEntity* entity) {
    for (const auto place : std::exchange(entity->m_places.focus, {})) {
        m_focusStack.erase(place);
    }
}

void EntityManager::NotifyFocused() {
    if (CEntity* focused = GetFocused()) {
        focused->OnFocusGained();
    }
}

}  // namespace QuorFramework
