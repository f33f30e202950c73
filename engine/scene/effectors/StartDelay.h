#pragma once

namespace Orvane {

/// The wait before a run begins. The frame in which it ends belongs to the run, whole.
class StartDelay {
public:
    void Start(float seconds) {
        m_remaining = seconds;
        m_waiting = true;
    }

    /// True while the run is still to wait.
    bool Wait(float dt) {
        if (m_waiting) {
            m_remaining -= dt;
            m_waiting = m_remaining > 0;
        }
        return m_waiting;
    }

    /// 0 or a little less once the wait is over.
    float GetRemaining() const { return m_remaining; }

private:
    float m_remaining = 0;
    bool m_waiting = false;
};

}  // namespace Orvane
