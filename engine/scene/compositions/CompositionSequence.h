#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/base/HandleList.h"
#include "engine/core/base/Pointer.h"
#include "engine/core/notifications/InvocationArg.h"
#include "engine/scene/RenderClipper.h"
#include "engine/scene/compositions/CompositionElement.h"
#include "engine/scene/effectors/StartDelay.h"

namespace Orvane {

/// Owns a list of elements, which may be sequences too, and plays them on one timeline. The element added first is
/// drawn on top. Elements that have been destroyed stay in the list, but are neither updated nor drawn.
class CCompositionSequence : public CCompositionElement, public CRenderClipper {
public:
    CCompositionSequence();

    void Update(float dt) override;
    /// Hands the sequence to the manager, unless another sequence owns it.
    void OnAttached() override;
    void Invalidate(bool dirty) override;
    /// Without a parent element, this is the entity's own flag.
    void SetVisible(bool visible) override;
    void Rewind(float time) override;
    void Rewind(bool toEnd) override;

    /// Takes the element from whoever has it. Does nothing for one of its own, or if a sequence would come to own
    /// itself or be nested deeper than kMaxDepth.
    void AddElement(CCompositionElement* element);
    /// The element is the caller's from then on.
    void RemoveElement(CCompositionElement* element);
    /// Of several, the one added last.
    CCompositionElement* GetElementByName(const std::string& name) const;
    /// The names are looked up when the sequence next plays, updates or draws, and are then forgotten.
    void RegisterParentInfo(const std::string& childName, const std::string& parentName);

    void Play();
    void PlayAt(float delay);
    /// A pause of its own, apart from the entity's.
    void Pause() { m_held = true; }
    /// Plays from the start unless it is paused.
    void Resume();

    float GetDuration() const { return m_duration; }
    /// Until this is called the timeline stands still and never ends, though the elements run.
    void SetDuration(float seconds);
    float GetCurrentTime() const { return m_currentTime; }
    float GetSpeed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    bool IsCyclic() const { return m_cyclic; }
    void SetCyclic(bool cyclic) { m_cyclic = cyclic; }
    bool DestroysOnEnd() const { return m_destroysOnEnd; }
    void SetDestroysOnEnd(bool destroys) { m_destroysOnEnd = destroys; }
    void SetConsiderParentOpacity(bool consider) { m_considersParentOpacity = consider; }
    /// The global script function to call with the sequence when it ends. A cyclic one never does.
    void SetEndAction(const std::string& function);

private:
    using OwnedElement = QuorFramework::OwnedEntity<CCompositionElement>;

    void Draw() override;
    int CountLevels() const override;

    bool CanOwn(const CCompositionElement& element) const;
    OwnedElement TakeOut(CCompositionElement& element);
    void ResolveParents();
    void UpdateElements(float dt);
    void PassEnd();
    void InvokeEndAction();
    void DrawElement(CCompositionElement& element, float opacity) const;

    std::vector<OwnedElement> m_elements;
    HandleList<CCompositionElement> m_toUpdate;  ///< The same, for the walk in which end actions may change them.
    std::map<std::string, std::string> m_parentNames;
    CPointer<CInvocationArg<CCompositionSequence*>> m_endAction;
    StartDelay m_delay;
    float m_duration = 1;
    float m_currentTime = 0;
    float m_speed = 1;
    bool m_hasDuration = false;
    bool m_cyclic = false;
    bool m_destroysOnEnd = true;
    bool m_held = false;
    bool m_considersParentOpacity = true;
};

std::unique_ptr<CCompositionSequence> CreateCompositionSequence();

}  // namespace Orvane
