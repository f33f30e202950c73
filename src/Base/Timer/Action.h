/*
 * Joins the base schedule to a callback without arguments.
 */
#pragma once

#include <functional>
#include <utility>

#include "src/Base/Timer/IAction.h"

/// Calls back in every update of its run.
class Action final : public IAction {
public:
    using Callback = std::function<void()>;

    // The 0 is what kOneRun turns into: the base lets a duration of 0 run once and then marks it
    // as over.
    Action(Callback callback, const ActionSchedule& schedule) : IAction(schedule, 0), m_callback(std::move(callback)) {}

    bool Execute(float dt) override {
        if (!IAction::Execute(dt)) {
            return false;
        }
        m_callback();
        return true;
    }

private:
    Callback m_callback;
};
