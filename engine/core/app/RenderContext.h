#pragma once

#include <vector>

#include "engine/core/base/Singleton.h"

namespace Orvane {

/// Numbers the drawn frames, so that a transform can tell whether it has been worked out in this one.
class CRenderContext {
public:
    struct CRenderState {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    static CRenderContext& Instance() { return CSingleton<CRenderContext>::Instance(); }
    static CRenderContext& Current() { return s_override ? *s_override : Instance(); }
    /// The context must be taken away again, with null, before it goes.
    static void SetOverride(CRenderContext* context) { s_override = context; }

    /// From 1 to 1000 and round again; 0 before the first frame.
    int GetFrame() const { return m_frame; }
    void NextFrame() { m_frame = m_frame % kLastFrame + 1; }

    /// All but PushState need a state on the stack.
    void PushState() { m_states.emplace_back(); }
    void PopState() { m_states.pop_back(); }
    const CRenderState& TopState() const { return m_states.back(); }
    void SetTopState(float left, float top, float right, float bottom) { m_states.back() = {left, top, right, bottom}; }

private:
    static constexpr int kLastFrame = 1000;
    static inline CRenderContext* s_override = nullptr;

    int m_frame = 0;
    std::vector<CRenderState> m_states;
};

}  // namespace Orvane
