#include "engine/scene/compositions/CompositionSequence.h"

#include <algorithm>
#include <utility>

#include "engine/core/notifications/ScriptInvocationArg.h"

namespace Orvane {

CCompositionSequence::CCompositionSequence() {
    CEntity::Stop();
}

void CCompositionSequence::OnAttached() {
    GetManager().AddEntity(this);
}

void CCompositionSequence::Invalidate(bool dirty) {
    CCompositionElement::Invalidate(dirty);
    if (dirty) {
        for (const OwnedElement& element : m_elements) {
            element->Invalidate(true);
        }
    }
}

void CCompositionSequence::SetVisible(bool visible) {
    if (GetParentElement()) {
        CCompositionElement::SetVisible(visible);
    } else {
        CEntity::SetVisible(visible);  // NOLINT(bugprone-parent-virtual-call)
    }
}

void CCompositionSequence::AddElement(CCompositionElement* element) {
    if (!element || element->m_sequence == this || !CanOwn(*element)) {
        return;
    }
    m_elements.push_back(element->m_sequence ? element->m_sequence->TakeOut(*element) : QuorFramework::Own(element));
    m_toUpdate.Add(element);
    element->m_sequence = this;
}

void CCompositionSequence::RemoveElement(CCompositionElement* element) {
    if (element && element->m_sequence == this) {
        QuorFramework::Disown(TakeOut(*element));
    }
}

bool CCompositionSequence::CanOwn(const CCompositionElement& element) const {
    int depth = element.CountLevels();
    for (const CCompositionSequence* owner = this; owner; owner = owner->m_sequence) {
        if (owner == &element || ++depth > kMaxDepth) {
            return false;
        }
    }
    return true;
}

int CCompositionSequence::CountLevels() const {
    int below = 0;
    for (const OwnedElement& element : m_elements) {
        below = std::max(below, element->CountLevels());
    }
    return below + 1;
}

CCompositionSequence::OwnedElement CCompositionSequence::TakeOut(CCompositionElement& element) {
    const auto place = std::ranges::find(m_elements, &element, &OwnedElement::get);
    OwnedElement owned = std::move(*place);
    m_elements.erase(place);
    m_toUpdate.Remove(&element);
    element.m_sequence = nullptr;
    return owned;
}

CCompositionElement* CCompositionSequence::GetElementByName(const std::string& name) const {
    const auto found = std::find_if(m_elements.rbegin(), m_elements.rend(),
                                    [&](const OwnedElement& element) { return element->GetName() == name; });
    return found == m_elements.rend() ? nullptr : found->get();
}

void CCompositionSequence::RegisterParentInfo(const std::string& childName, const std::string& parentName) {
    if (!childName.empty() && !parentName.empty() && childName != parentName) {
        m_parentNames[childName] = parentName;
    }
}

void CCompositionSequence::ResolveParents() {
    for (const auto& [childName, parentName] : m_parentNames) {
        CCompositionElement* child = GetElementByName(childName);
        CCompositionElement* parent = GetElementByName(parentName);
        if (child && parent) {
            child->SetParentElement(parent);
        }
    }
    m_parentNames.clear();
}

void CCompositionSequence::SetDuration(float seconds) {
    m_duration = seconds;
    m_hasDuration = true;
}

void CCompositionSequence::SetEndAction(const std::string& function) {
    m_endAction = new CScriptInvocationArg<CCompositionSequence*>(function);
}

void CCompositionSequence::Play() {
    ResolveParents();
    if (m_hasDuration) {
        for (const OwnedElement& element : m_elements) {
            element->GetEffector().ExtendAnimationTime(m_duration);
        }
    }
    Rewind(false);
    Go();
}

void CCompositionSequence::PlayAt(float delay) {
    m_delay.Start(delay);
    Play();
}

void CCompositionSequence::Resume() {
    ResolveParents();
    if (!std::exchange(m_held, false)) {
        Play();
    }
}

void CCompositionSequence::Rewind(float time) {
    CCompositionElement::Rewind(time);
    for (const OwnedElement& element : m_elements) {
        element->Rewind(time);
    }
    m_currentTime = std::min(time, m_duration);
}

void CCompositionSequence::Rewind(bool toEnd) {
    CCompositionElement::Rewind(toEnd);
    for (const OwnedElement& element : m_elements) {
        element->Rewind(toEnd);
    }
    m_currentTime = toEnd ? m_duration : 0;
}

void CCompositionSequence::Update(float dt) {
    if (m_delay.Wait(dt) || m_held) {
        return;
    }
    CCompositionElement::Update(dt);
    if (!m_shown) {
        return;
    }
    const float step = dt * m_speed;
    if (m_hasDuration) {
        m_currentTime += step;
        if (m_currentTime > m_duration) {
            return PassEnd();
        }
    }
    ResolveParents();
    UpdateElements(step);
}

void CCompositionSequence::UpdateElements(float dt) {
    for (CCompositionElement* element : m_toUpdate) {
        if (element->IsAlive() && !element->IsPaused()) {
            element->Update(dt);
        }
    }
}

void CCompositionSequence::PassEnd() {
    if (m_cyclic) {
        for (const OwnedElement& element : m_elements) {
            element->Rewind(false);
        }
        m_currentTime = 0;
        Go();
    } else if (m_destroysOnEnd) {
        InvokeEndAction();
        Destroy();
    } else {
        Stop();
        InvokeEndAction();
    }
}

void CCompositionSequence::InvokeEndAction() {
    if (const auto action = m_endAction) {
        action->Invoke(this);
    }
}

void CCompositionSequence::Draw() {
    ResolveParents();
    const float opacity = m_compositionOpacity * GetScrOpacity();
    if (m_compositionOpacity < kLeastOpacity || (m_considersParentOpacity && opacity < kLeastOpacity)) {
        return;
    }
    ApplyClipping();
    std::for_each(m_elements.rbegin(), m_elements.rend(),
                  [&](const OwnedElement& element) { DrawElement(*element, opacity); });
    RestoreClipping();
}

void CCompositionSequence::DrawElement(CCompositionElement& element, float opacity) const {
    if (!element.m_shown || !element.IsAlive()) {
        return;
    }
    if (m_considersParentOpacity) {
        element.m_compositionOpacity = opacity;
    }
    if (m_blendColor) {
        element.SetBlendColor(*m_blendColor);
    }
    element.Draw();
}

std::unique_ptr<CCompositionSequence> CreateCompositionSequence() {
    return std::make_unique<CCompositionSequence>();
}

}  // namespace Orvane
