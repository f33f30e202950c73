#include "engine/scene/compositions/CompositionElement.h"

#include <utility>

#include "engine/core/app/RenderContext.h"

namespace Orvane {
namespace {

int FrameAt(const hgeAnimation& animation, float time) {
    const auto frames = static_cast<float>(animation.GetFrames());
    const float length = frames / animation.GetSpeed();
    if (!(length > 0)) {
        return 0;
    }
    return time > length ? animation.LastFrame() : Platform::ToInt(time / length * frames);
}

}  // namespace

CCompositionElement::CCompositionElement(std::shared_ptr<CAnimation> animation)
    : m_animation(std::move(animation)), m_effector(QuorFramework::MakeOwned<CAnimationEffectorEx>()) {
    m_effector->AttachTo(this);
}

void CCompositionElement::SetParentElement(CCompositionElement* parent) {
    int depth = 1;
    for (const CCompositionElement* ancestor = parent; ancestor; ancestor = ancestor->m_parentElement) {
        if (ancestor == this || ++depth > kMaxDepth) {
            return;
        }
    }
    m_parentElement = parent;
}

void CCompositionElement::SetHotSpot(float x, float y) {
    if (m_animation) {
        m_animation->SetHotSpot(x, y);
    }
    m_hotSpot = {x, y};
}

void CCompositionElement::Rewind(float time) {
    m_effector->SetCurrentTime(time);
    if (m_animation) {
        m_animation->SetFrame(FrameAt(*m_animation, time));
    }
    Go();
}

void CCompositionElement::Rewind(bool toEnd) {
    const CAnimationEffectorEx::CompositionScope scope;
    if (toEnd) {
        m_effector->SetToFinish();
    } else {
        m_effector->SetToStart();
    }
    if (m_animation) {
        m_animation->SetFrame(toEnd ? m_animation->LastFrame() : 0);
    }
    m_effector->Go();
}

void CCompositionElement::Update(float dt) {
    const bool followsLifeTime = m_animation && m_synchronized && !(m_animation->GetMode() & HGEANIM_LOOP);
    if (m_shown && m_animation && !followsLifeTime) {
        m_animation->Update(dt);
    }
    const CAnimationEffectorEx::CompositionScope scope;
    m_effector->Update(dt);
    if (m_shown && followsLifeTime) {
        SynchronizeFrame();
    }
}

void CCompositionElement::SynchronizeFrame() {
    const float start = m_effector->GetDelayRemaining() + m_effector->GetLifeStart();
    const float end = m_effector->GetDelayRemaining() + m_effector->GetLifeEnd();
    const float now = m_effector->GetCurrentTime();
    const int last = m_animation->LastFrame();
    if (now <= start) {
        m_animation->SetFrame(0);
    } else if (now >= end) {
        m_animation->SetFrame(last);
    } else {
        m_animation->SetFrame(Platform::ToInt((now - start) / (end - start) * static_cast<float>(last)));
    }
}

void CCompositionElement::Render() {
    if (!m_sequence) {
        // Frame numbers come round again, so one that matches may be old.
        Invalidate(true);
        Draw();
    }
}

void CCompositionElement::Draw() {
    const float opacity = m_compositionOpacity * GetOpacity();
    if (!m_animation || opacity < kLeastOpacity) {
        return;
    }
    const CTransform2D& transform = GetTransform();
    const float width = m_animation->GetWidth();
    const float height = m_animation->GetHeight();
    const Point a = transform.Apply({0, 0});
    const Point b = transform.Apply({width, 0});
    const Point c = transform.Apply({width, height});
    const Point d = transform.Apply({0, height});

    const Platform::Color color = m_animation->GetColor();
    m_animation->SetColor(Platform::Faded(m_blendColor.value_or(color), opacity));
    m_animation->Render4V(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y);
    m_animation->SetColor(color);
}

const CTransform2D& CCompositionElement::GetTransform(int depth) {
    const int frame = CRenderContext::Current().GetFrame();
    if (m_transformFrame == frame && !m_dirty) {
        return m_transform;
    }
    m_transformFrame = frame;
    m_dirty = false;
    m_transform = CTransform2D::Placement(m_hotSpot, {GetScrScaleX(), GetScrScaleY()}, GetAngle(),
                                          {GetScrXUnrotated(), GetScrYUnrotated()});
    // A chain can still grow too long at its root, which does not know what hangs from it.
    if (m_parentElement && depth < kMaxDepth) {
        m_transform.Multiply(m_parentElement->GetTransform(depth + 1));
    }
    return m_transform;
}

std::unique_ptr<CCompositionElement> CreateCompositionElement(const std::string& textureName) {
    return std::make_unique<CCompositionElement>(CreateAnimationByTextureName(textureName));
}

}  // namespace Orvane
