#pragma once

#include "engine/core/app/InputEvent.h"
#include "engine/core/base/RefCounter.h"

namespace Orvane {

class CRunLoop;

class CRunLoopDelegate {
public:
    virtual void HandleEvent(CRunLoop& /*loop*/, const CInputEvent& /*event*/) {}
    virtual void RunLoopWillStart(CRunLoop& /*loop*/) {}
    virtual void RunLoopDidStop(CRunLoop& /*loop*/) {}
    /// The step is not scaled by the engine's time scale.
    virtual void Update(CRunLoop& /*loop*/, float /*dt*/) {}

protected:
    ~CRunLoopDelegate() = default;
};

/// Drives a delegate from the 2D engine's main loop: each frame an update, then the input events that are left.
/// Loops nest, and the innermost is served.
class CRunLoop : public CRefCounter {
public:
    /// Null when none runs.
    static CRunLoop* GetCurrent();
    static size_t GetRunningCount();

    /// The delegate must outlive the run.
    void SetDelegate(CRunLoopDelegate* delegate) { m_delegate = delegate; }
    bool IsRunning() const { return m_running; }

    /// Returns when the loop has stopped or the window has closed.
    void Run();
    /// Takes effect at the start of the next frame.
    void Stop() { m_stopRequested = true; }

private:
    static bool StepCurrent();
    bool Step();
    void Finish();

    CRunLoopDelegate* m_delegate = nullptr;
    bool m_running = false;
    bool m_stopRequested = false;
};

}  // namespace Orvane
