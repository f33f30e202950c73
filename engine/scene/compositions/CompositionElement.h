#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/base/Handle.h"
#include "engine/core/base/Transform2D.h"
#include "engine/scene/OwnedEntity.h"
#include "engine/scene/effectors/AnimationEffectorEx.h"
#include "engine/scene/sprites/Animation.h"

namespace Orvane {

class CCompositionSequence;

/// One picture of a composition, with a keyed effector of its own. Its sequence updates and draws it.
class CCompositionElement : public QuorFramework::CEntity {
public:
    explicit CCompositionElement(std::shared_ptr<CAnimation> animation = nullptr);

    void Update(float dt) override;
    /// Draws an element that stands in no sequence. Attaching puts any element into the manager's render list.
    void Render() final;

    /// True has the transform worked out again, even within a frame.
    virtual void Invalidate(bool dirty) { m_dirty = dirty; }
    /// Within its composition. The entity's own flag is another matter.
    virtual void SetVisible(bool shown) { m_shown = shown; }
    virtual void Rewind(float time);
    virtual void Rewind(bool toEnd);
    /// Takes the place of the animation's colour.
    virtual void SetBlendColor(Platform::Color color) { m_blendColor = color; }

    /// Null for a sequence.
    const std::shared_ptr<CAnimation>& GetTexture() const { return m_animation; }
    CAnimationEffectorEx& GetEffector() const { return *m_effector; }

    /// The element whose transform follows this one's own.
    CCompositionElement* GetParentElement() const { return m_parentElement; }
    /// Does nothing if the chain of parents would get a loop or be longer than kMaxDepth.
    void SetParentElement(CCompositionElement* parent);

    void SetHotSpot(float x, float y);
    /// Spreads the frames of an animation that does not loop over the effector's life time.
    void SetFrameSynchronizationActive(bool active) { m_synchronized = active; }

protected:
    static constexpr float kLeastOpacity = 0.01F;

    virtual void Draw();
    /// Of sequences within sequences, from this element down.
    virtual int CountLevels() const { return 1; }

private:
    friend class CCompositionSequence;

    void SynchronizeFrame();
    /// Kept for the rest of the frame, as many elements may share a parent.
    const CTransform2D& GetTransform(int depth = 1);

    std::shared_ptr<CAnimation> m_animation;
    QuorFramework::OwnedEntity<CAnimationEffectorEx> m_effector;
    CCompositionSequence* m_sequence = nullptr;  ///< Its owner.
    Handle<CCompositionElement> m_parentElement;
    Point m_hotSpot;
    CTransform2D m_transform;
    int m_transformFrame = 0;
    bool m_dirty = true;
    bool m_shown = true;
    bool m_synchronized = false;
    float m_compositionOpacity = 1;  ///< Handed down by the sequence.
    std::optional<Platform::Color> m_blendColor;
};

std::unique_ptr<CCompositionElement> CreateCompositionElement(const std::string& textureName);

}  // namespace Orvane
