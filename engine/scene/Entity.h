#pragma once

#include <list>
#include <string>
#include <vector>

#include "engine/core/base/Adoptable.h"
#include "engine/platform/graphics/hgeVector.h"
#include "engine/scene/CountBase.h"
#include "engine/scene/EntityMemory.h"

namespace QuorFramework {

class EntityManager;

/// A node of the scene. Its owner is the entity manager, another entity (see OwnedEntity) or else the script that
/// made it; never its parent as such.
///
/// Whoever the owner is, entities are deleted only in the manager's sweep. So a plain pointer is good for the length
/// of a call, whatever scripts do meanwhile; one that is kept must be a Handle.
class CEntity : public CCountBase, public Orvane::Adoptable {
public:
    /// Where an entity stands on the screen.
    struct Placement {
        float x, y;
        float angle;
        float scaleX, scaleY;
    };

    /// Screen values are worked out by recursion, so trees have a limit.
    static constexpr int kMaxDepth = 500;

    CEntity();
    ~CEntity() override;

    static void* operator new(std::size_t size) { return EntityMemory::Allocate(size); }
    static void operator delete(void* place, std::size_t size) { EntityMemory::Free(place, size); }

    virtual void Update(float /*dt*/) {}
    virtual void Render() {}
    /// Asks for the memory beyond the entity that Render will read, soon to be drawn.
    virtual void PrefetchParts() const {}
    /// False only once the entity is marked destroyed: the manager looks for the dead only after a mark.
    virtual bool IsAlive() const { return !m_destroyed; }
    virtual void Hide();
    virtual void Show();
    virtual void Stop() { m_paused = true; }
    virtual void Go() { m_paused = false; }
    virtual void OnFocusGained() {}
    virtual void OnFocusLost() {}
    virtual void OnAdded() {}
    virtual void OnAttached() {}
    virtual void OnPositionChanged();
    virtual void OnScaleChanged();
    /// The manager is about to delete the entity, which is still whole. Last words to scripts and listeners belong
    /// here: by the time a destructor runs, no handle reaches the entity, and it must call no script.
    virtual void OnDeleting() {}

    float GetX() const { return m_x; }
    float GetY() const { return m_y; }
    hgeVector GetPosition() const { return {m_x, m_y}; }
    hgeVector GetPos() const { return GetPosition(); }
    float GetZ() const { return m_z; }
    float GetAngle() const { return m_angle; }
    float GetOpacity() const { return m_opacity; }
    float GetScaleX() const { return m_scaleX; }
    float GetScaleY() const { return m_scaleY; }
    /// The larger of the two.
    float GetScale() const;
    const std::string& GetName() const { return m_name; }

    void SetX(float x) { SetXY(x, m_y); }
    void SetY(float y) { SetXY(m_x, y); }
    void SetXY(float x, float y);
    void SetZ(float z);
    /// 0 means that the parent's layer applies.
    void SetLayer(float layer);
    void SetAngle(float radians) { m_angle = radians; }
    void SetOpacity(float opacity);
    void SetScaleX(float scale) { SetScales(scale, m_scaleY); }
    void SetScaleY(float scale) { SetScales(m_scaleX, scale); }
    void SetScale(float scale) { SetScales(scale, scale); }
    void SetName(const std::string& name) { m_name = name; }

    /// All five in one walk up the tree.
    Placement GetScrPlacement() const;
    float GetScrX() const { return GetScrPlacement().x; }
    float GetScrY() const { return GetScrPlacement().y; }
    float GetScrXUnrotated() const;
    float GetScrYUnrotated() const;
    float GetScrZ() const;
    /// The first layer up the tree that is not 0.
    float GetLayer() const;
    float GetScrAngle() const;
    float GetScrOpacity() const;
    float GetScrScaleX() const;
    float GetScrScaleY() const;
    float GetScrScale() const;
    /// The names from the root down, joined by dots.
    std::string GetFullName() const;

    /// Under a parent whose screen scale or opacity is 0, these keep the old value.
    void SetScrXY(float x, float y);
    void SetScrX(float x) { SetScrXY(x, GetScrY()); }
    void SetScrY(float y) { SetScrXY(GetScrX(), y); }
    void SetScrZ(float z);
    void SetScrOpacity(float opacity);
    void SetScrScaleX(float scale) { SetScaleX(ToLocalScaleX(scale)); }
    void SetScrScaleY(float scale) { SetScaleY(ToLocalScaleY(scale)); }
    void SetScrScale(float scale) { SetScales(ToLocalScaleX(scale), ToLocalScaleY(scale)); }

    /// Hidden and paused are inherited by descendants; visible and active are not.
    void SetVisible(bool visible);
    void SetActive(bool active);
    bool IsVisible() const { return m_visible && !m_destroyed && !IsHidden(); }
    bool IsHidden() const { return m_hidden || (m_parent && m_parent->IsHidden()); }
    bool IsPaused() const { return m_paused || (m_parent && m_parent->IsPaused()); }
    bool IsUpdatable() const { return m_active && !m_destroyed && !IsPaused(); }

    CEntity* GetParent() const { return m_parent; }
    const std::list<CEntity*>& GetChildren() const { return m_children; }
    /// For a loop that may change the tree, as one that reaches scripts does.
    std::vector<CEntity*> CopyChildren() const { return {m_children.begin(), m_children.end()}; }

    /// Does nothing for no target, or if the tree would get a cycle or grow deeper than kMaxDepth.
    void AttachTo(CEntity* target);
    /// Leaves the render state as it is.
    void Detach();
    /// Marks the entity and its descendants for the next sweep.
    void Destroy();
    void DestroyChildren();
    void DestroyEffectors();
    /// Puts the entity and its descendants into the render list or takes them out, as their flags say.
    void UpdateRenderState() { UpdateRenderState(m_parent && m_parent->IsHidden()); }

    EntityManager& GetManager() const { return m_manager; }

private:
    friend class EntityManager;

    enum class Owner { Script, ManagerPending, ManagerAdmitted, ManagerDiscarded, Entity };

    /// Where the entity stands in the manager's lists, so that it leaves them without a search.
    struct Places {
        Owner owner = Owner::Script;
        size_t slot = 0;
        bool inRenderList = false;
        size_t renderSlot = 0;
        std::vector<std::list<CEntity*>::iterator> focus;  ///< From the bottom of the stack up.
    };

    bool IsHeld() const final { return m_places.owner != Owner::Script || m_parent; }
    void Abandon() final;
    void ReviewHold();

    void SetScales(float scaleX, float scaleY);
    float ToLocalScaleX(float scale) const;
    float ToLocalScaleY(float scale) const;
    bool CanAttachTo(const CEntity& target) const;
    int GetHeight() const;
    void Unlink();
    void UpdateRenderState(bool underHidden);

    // What every frame reads of a plain sprite comes first, so that with the table pointers it fills the entity's
    // first cache line: the update, the move from a script and the drawing each wait on one line.
    float m_x = 0, m_y = 0;
    float m_angle = 0;
    float m_opacity = 1;
    float m_scaleX = 1, m_scaleY = 1;
    bool m_destroyed = false;
    bool m_hidden = false;
    bool m_paused = false;
    bool m_visible = true;
    bool m_active = true;
    bool m_abandoned = false;
    CEntity* m_parent = nullptr;
    std::list<CEntity*> m_children;

    float m_z = 0;
    float m_layer = 0;
    std::list<CEntity*>::iterator m_placeInParent;
    std::string m_name;
    EntityManager& m_manager;
    Places m_places;
};

}  // namespace QuorFramework
