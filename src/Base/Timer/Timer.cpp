/*
 * Holds the scheduled actions in a list and steps them in each update. Append gives an action an
 * eraser for its own place, and both IAction::Remove and Clear work through it.
 */
#include "src/Base/Timer/Timer.h"

#include <utility>
#include <vector>

std::shared_ptr<Action> Timer::Add(Action::Callback callback, float delay, bool repeat, float period, float duration) {
    auto action = std::make_shared<Action>(std::move(callback), ActionSchedule{delay, repeat, period, duration});
    Append(action);
    return action;
}

std::shared_ptr<TimeDependentAction> Timer::Add(TimeDependentAction::Callback callback, float time, float delay,
                                                bool repeat, float period, float duration) {
    auto action = std::make_shared<TimeDependentAction>(std::move(callback), time,
                                                        ActionSchedule{delay, repeat, period, duration});
    Append(action);
    return action;
}

void Timer::Append(const std::shared_ptr<IAction>& action) {
    // A list iterator stays valid while other entries come and go, so the eraser still finds its
    // own entry later.
    const auto place = m_actions.insert(m_actions.end(), action);
    action->m_eraser = [this, place] { m_actions.erase(place); };
}

void Timer::Update(float dt) {
    // The copied pointers keep an action alive when its own callback removes it.
    const std::vector snapshot(m_actions.begin(), m_actions.end());
    for (const auto& action : snapshot) {
        action->Update(dt);
    }
}

void Timer::Clear() {
    // Going through Remove empties the eraser, so an action still held elsewhere no longer points
    // into this timer.
    while (!m_actions.empty()) {
        m_actions.front()->Remove();
    }
}
