/*
 * Adds a running time to the base schedule, so a run ends when either the duration or that time is
 * used up.
 */
#pragma once

#include <functional>
#include <utility>

#include "src/Base/Timer/IAction.h"

/// Calls back with the frame step until its own running time is used up.
class TimeDependentAction final : public IAction {
public:
    using Callback = std::function<void(float)>;

    TimeDependentAction(Callback callback, float time, const ActionSchedule& schedule)
        : IAction(schedule, time), m_callback(std::move(callback)), m_time(time), m_timeLeft(time) {}

    bool Execute(float dt) override {
        const bool running = IAction::Execute(dt) && m_timeLeft >= 0;
        if (running) {
            m_timeLeft -= dt;
            // The callback gets the whole step even if less time was left: with 0.05 left and a
            // step of 0.1 it is told 0.1.
            m_callback(dt);
        }
        return running;
    }

    void Reset() override {
        IAction::Reset();
        m_timeLeft = m_time;
    }

private:
    Callback m_callback;
    float m_time;
    float m_timeLeft;
};
