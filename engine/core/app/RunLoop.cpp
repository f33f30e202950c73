/*
 * Runs a delegate inside the 2D engine's main loop. Run pushes the loop on a shared stack and
 * blocks in System_Start, while the static StepCurrent passes each frame to the loop on top.
 */
#include "engine/core/app/RunLoop.h"

#include <vector>

#include "engine/platform/HGE.h"

namespace Orvane {
namespace {

std::vector<CRunLoop*> g_runningLoops;

}  // namespace

CRunLoop* CRunLoop::GetCurrent() {
    return g_runningLoops.empty() ? nullptr : g_runningLoops.back();
}

size_t CRunLoop::GetRunningCount() {
    return g_runningLoops.size();
}

void CRunLoop::Run() {
    if (m_delegate) {
        m_delegate->RunLoopWillStart(*this);
    }
    // This count keeps a CPointer dropped during the run from deleting the loop while it is still
    // executing.
    Retain();
    g_runningLoops.push_back(this);
    m_running = true;

    const hgeRef hge;
    hge->System_SetState(HGE_FRAMEFUNC, &StepCurrent);
    hge->System_Start();

    // A closing window ends the main loop without a last step.
    if (m_running) {
        Finish();
    }
    Release();
}

bool CRunLoop::StepCurrent() {
    return !GetCurrent() || GetCurrent()->Step();
}

bool CRunLoop::Step() {
    if (m_stopRequested) {
        Finish();
        return true;
    }
    const hgeRef hge;
    if (m_delegate) {
        m_delegate->Update(*this, hge->Timer_GetDelta());
    }
    for (hgeInputEvent event; hge->Input_GetEvent(&event);) {
        if (m_delegate) {
            m_delegate->HandleEvent(*this, CInputEvent(event));
        }
    }
    return false;
}

void CRunLoop::Finish() {
    g_runningLoops.pop_back();
    // All state is settled before the delegate hears of the stop: GetCurrent already gives the
    // outer loop, and this one may run again.
    m_stopRequested = false;
    m_running = false;
    if (m_delegate) {
        m_delegate->RunLoopDidStop(*this);
    }
}

}  // namespace Orvane
