#pragma once

#include <functional>

/// When an action runs, in seconds of its timer's time.
struct ActionSchedule {
    /// As a duration: a single run of a plain action, the running time of a time-dependent one.
    static constexpr float kOneRun = -1;
    static constexpr float kForever = -8;

    float delay = 0;
    bool repeat = false;
    float period = 0;  ///< The pause between the runs of a repeating action.
    float duration = kOneRun;
};

/// Something a Timer does: it waits out its delay, runs for its duration, and then leaves or waits for its period.
class IAction {
public:
    IAction(const IAction&) = delete;
    IAction& operator=(const IAction&) = delete;
    virtual ~IAction() = default;

    /// The first run is in the update after the one that used up the delay.
    virtual void Update(float dt);
    /// False once the run is over.
    virtual bool Execute(float dt);
    virtual void Reset() { m_periodLeft = m_period; }

    /// Takes the action off its timer, if it is still on it.
    void Remove();

    float GetDelay() const { return m_delay; }
    void SetDelay(float delay) { m_delay = delay; }
    bool IsRepeating() const { return m_repeat; }
    float GetDuration() const { return m_duration; }
    float GetPeriod() const { return m_period; }
    void SetPeriod(float period) { m_period = m_periodLeft = period; }

protected:
    /// `oneRun` is the duration that kOneRun stands for.
    IAction(const ActionSchedule& schedule, float oneRun);

private:
    friend class Timer;

    void WaitForPeriod(float dt);

    std::function<void()> m_eraser;
    float m_delay;
    bool m_repeat;
    float m_period;
    float m_periodLeft;
    float m_duration;
    bool m_endless;
};
