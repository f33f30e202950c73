#pragma once

#include <list>
#include <memory>

#include "engine/core/base/Trackable.h"
#include "src/Base/Timer/Action.h"
#include "src/Base/Timer/TimeDependentAction.h"

/// Actions scheduled in game time. Stands still whenever its owner does not update it.
class Timer : public Orvane::Trackable {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() override { Clear(); }

    /// The result serves to cancel the action. A callback that may outlive what it acts on captures a Handle.
    std::shared_ptr<Action> Add(Action::Callback callback, float delay, bool repeat = false, float period = 0,
                                float duration = ActionSchedule::kOneRun);
    std::shared_ptr<TimeDependentAction> Add(TimeDependentAction::Callback callback, float time, float delay,
                                             bool repeat = false, float period = 0,
                                             float duration = ActionSchedule::kOneRun);

    /// An action added during the pass first runs in the next one; one removed during the pass still runs in it.
    void Update(float dt);
    void Clear();

    /// The flag is for the owner, who then leaves out Update.
    void Pause() { m_paused = true; }
    void Continue() { m_paused = false; }
    bool IsPaused() const { return m_paused; }

private:
    void Append(const std::shared_ptr<IAction>& action);

    std::list<std::shared_ptr<IAction>> m_actions;
    bool m_paused = false;
};
