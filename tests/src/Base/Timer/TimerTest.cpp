/*
 * Turns the work of a timer into a string that can be compared with an expected one. Callbacks
 * from Mark append a letter to m_marks; Trace updates the timer, collects the letters of that
 * update and empties the buffer before the next. Further tests look at the time steps handed to a
 * callback and at actions cancelled or cleared early.
 */
#include "src/Base/Timer/Timer.h"

#include <gmock/gmock.h>

#include <string>

namespace {

class TimerTest : public testing::Test {
protected:
    Action::Callback Mark(char mark) {
        return [this, mark] { m_marks += mark; };
    }

    /// What ran, with a dot for each update in which nothing did.
    std::string Trace(size_t updates, float dt = 0.5f) {
        std::string trace;
        for (size_t i = 0; i < updates; ++i) {
            timer.Update(dt);
            trace += m_marks.empty() ? "." : m_marks;
            m_marks.clear();
        }
        return trace;
    }

    Timer timer;

private:
    std::string m_marks;
};

TEST_F(TimerTest, RunsOnSchedule) {
    // With steps of 0.5, a delay of 1 lets two updates pass and runs in the third. A duration of 1
    // gives three runs, at 0, 0.5 and 1, so both ends count.
    const std::pair<ActionSchedule, std::string> cases[] = {
        {{}, "x..."},
        {{.delay = 1}, "..x..."},
        {{.duration = 1}, "xxx..."},
        {{.duration = ActionSchedule::kForever}, "xxxxxx"},
        {{.duration = -3}, "..."},
        {{.repeat = true, .period = 0.75f}, "x...x...x."},
        {{.repeat = true, .period = 0.75f, .duration = 1}, "xxx...x...x."},
        {{.repeat = true, .period = 0.75f, .duration = -3}, "...x...x"},
        {{.repeat = true, .period = 1}, "x...x...x."},
        {{.repeat = true}, "x......"},
    };
    for (const auto& [when, expected] : cases) {
        timer.Add(Mark('x'), when.delay, when.repeat, when.period, when.duration);
        EXPECT_EQ(Trace(expected.size()), expected);
        timer.Clear();
    }
}

TEST_F(TimerTest, OneRunIsOneAtAnyFrameStep) {
    for (const float dt : {0.0f, -ActionSchedule::kForever}) {
        // A weak pointer does not keep the action alive, so it shows that the timer lets go of it
        // after its run.
        const std::weak_ptr<Action> action = timer.Add(Mark('x'), 0);
        EXPECT_EQ(Trace(3, dt), "x..");
        EXPECT_TRUE(action.expired());
    }
}

TEST_F(TimerTest, TimeDependentActionGetsTheStepsOfItsTime) {
    std::vector<float> steps;
    timer.Add([&](float dt) { steps.push_back(dt); }, 0.75f, 0.5f);
    // The time adds up to 0.5, 0.75, 1.5 and 1.625; the callback gets the whole dt of the second
    // and third updates.
    for (const float dt : {0.5f, 0.25f, 0.75f, 0.125f}) {
        timer.Update(dt);
    }
    EXPECT_THAT(steps, testing::ElementsAre(0.25f, 0.75f));
}

TEST_F(TimerTest, ChangesDuringAPassTakeEffectInTheNext) {
    timer.Add(
        [&] {
            // Clearing does not stop the pass under way: 'o' still runs in it, while 'n' waits for
            // the next.
            timer.Clear();
            timer.Add(Mark('n'), 0);
        },
        0);
    timer.Add(Mark('o'), 0, false, 0, ActionSchedule::kForever);
    EXPECT_EQ(Trace(1), "o");
    EXPECT_EQ(Trace(2), "n.");
}

TEST_F(TimerTest, AnActionCanBeCancelledAtAnyTime) {
    const auto action = timer.Add(Mark('x'), 0.5f);
    action->Remove();
    action->Remove();
    EXPECT_EQ(Trace(3), "...");

    // The temporary timer is gone at the end of this statement, so Remove must work without it.
    const auto orphan = Timer().Add(Mark('x'), 0);
    orphan->Remove();
}

}  // namespace
