/*
 * Steps an action through its delay, run and period. Update spends the delay first and then calls
 * Execute; once that returns false, a repeating action waits for its period, and any other leaves
 * its timer.
 */
#include "src/Base/Timer/IAction.h"

#include <utility>

namespace {

constexpr float kRunIsOver = -1;

}  // namespace

IAction::IAction(const ActionSchedule& schedule, float oneRun)
    : m_delay(schedule.delay),
      m_repeat(schedule.repeat),
      m_period(schedule.period),
      m_periodLeft(schedule.period),
      m_duration(schedule.duration == ActionSchedule::kOneRun ? oneRun : schedule.duration),
      m_endless(schedule.duration == ActionSchedule::kForever) {}

void IAction::Update(float dt) {
    if (m_delay > 0) {
        m_delay -= dt;
    } else if (Execute(dt)) {
        return;
    } else if (m_repeat) {
        WaitForPeriod(dt);
    } else {
        Remove();
    }
}

bool IAction::Execute(float dt) {
    if (m_endless) {
        return true;
    }
    // With a duration of 0.25 and steps of 0.1 there are three runs, which leave 0.15, 0.05 and
    // -0.05.
    if (m_duration >= 0) {
        // A last run stays the last even in a frame that took no time.
        m_duration = m_duration == 0 ? kRunIsOver : m_duration - dt;
        return true;
    }
    return false;
}

void IAction::WaitForPeriod(float dt) {
    if (m_periodLeft > 0) {
        m_periodLeft -= dt;
        return;
    }
    // Without a period there is no further run.
    if (m_period != 0) {
        // What is left is zero or less, so as a delay it lets the next update run at once.
        m_delay = m_periodLeft;
        if (m_duration < 0) {
            m_duration = 0;
        }
    }
    Reset();
}

void IAction::Remove() {
    // Emptied before the call, so a second Remove does nothing. The local copy also keeps the
    // function alive if erasing the entry destroys this action.
    if (const auto eraser = std::exchange(m_eraser, nullptr)) {
        eraser();
    }
}
