/*
 * Checks a scheduler of keyed timers that is driven by process(elapsed), so each test decides how
 * long a frame lasts and no real time has to pass. A timer fires in the first call whose elapsed
 * time covers what is left of its delay. A key stands for one timer at a time: scheduling a
 * waiting key keeps the first callback, and a one-shot key is free again once it has run. Changes
 * that a callback makes to the schedule show their effect from the next run on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scheduler.h"

namespace {

using engine::core::Scheduler;

TEST(SchedulerTest, RepeatingTimerFiresFirstWhenItsDelayIsCovered) {
    Scheduler scheduler;
    std::vector<int> firedAt;
    // Captured by reference, so firedAt collects the numbers of the process calls in which the
    // timer fired.
    int call = 0;
    // The delay of 100 is waited out once, before the first firing, and not again between repeats.
    scheduler.schedule(
        "t", [&](std::int64_t) { firedAt.push_back(call); }, 100, 4294967295u);
    for (call = 1; call <= 9; ++call)
        scheduler.process(16);
    // 100 - 6 x 16 = 4 <= 16: the seventh call fires, and every call after it.
    EXPECT_EQ(firedAt, (std::vector<int>{7, 8, 9}));
}

TEST(SchedulerTest, OnceTimersFireOnceAndExistingKeysKeepTheirCallback) {
    Scheduler scheduler;
    std::vector<std::string> fired;
    scheduler.scheduleOnce(
        "k", [&](std::int64_t) { fired.push_back("first"); }, 0);
    // The key is still waiting, so this call is dropped instead of replacing the callback.
    scheduler.scheduleOnce(
        "k", [&](std::int64_t) { fired.push_back("second"); }, 0);
    scheduler.process(16);
    scheduler.process(16);
    EXPECT_EQ(fired, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(scheduler.isScheduled("k"));
}

TEST(SchedulerTest, TimersPassTheFrameTime) {
    Scheduler scheduler;
    std::int64_t seen = -1;
    scheduler.scheduleOnce(
        "k", [&](std::int64_t elapsed) { seen = elapsed; }, 5);
    // The callback gets the full frame time of 33, not the delay of 5 or the 28 left over.
    scheduler.process(33);
    EXPECT_EQ(seen, 33);
}

TEST(SchedulerTest, ChangesWhileProcessingWaitForTheNextRun) {
    Scheduler scheduler;
    std::vector<std::string> fired;
    scheduler.schedule(
        "outer",
        [&](std::int64_t) {
            fired.push_back("outer");
            // With a delay of 0 this timer would be due in the current run if it were added at
            // once; it has to wait for the next.
            scheduler.scheduleOnce(
                "inner", [&](std::int64_t) { fired.push_back("inner"); }, 0);
            // The outer timer has repeats left, so this removal is what keeps it from firing in
            // the second run.
            scheduler.unschedule("outer");
        },
        0, 10);
    scheduler.process(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"outer"}));
    scheduler.process(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"outer", "inner"}));
    EXPECT_FALSE(scheduler.isScheduled("outer"));
}

TEST(SchedulerTest, UnscheduledAndRescheduledInOneRunIsGone) {
    Scheduler scheduler;
    int fired = 0;
    scheduler.schedule(
        "k",
        [&](std::int64_t) {
            ++fired;
            scheduler.unschedule("k");
            // Scheduling the key again does not undo the removal before it: neither callback runs
            // afterwards, and fired stays at 1.
            scheduler.schedule(
                "k", [&](std::int64_t) { ++fired; }, 0, 5);
        },
        0, 5);
    scheduler.process(1);
    scheduler.process(1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(scheduler.isScheduled("k"));
    scheduler.unschedule("never");  // nothing to remove: nothing happens
}

// A one-shot timer that has run is gone before the next frame, so the same
// key scheduled between two frames (a move answered as its turn arrives)
// runs instead of meeting the spent timer and being dropped.
TEST(SchedulerTest, AKeyScheduledAgainBetweenFramesRuns) {
    Scheduler scheduler;
    std::vector<int> fired;
    scheduler.scheduleOnce(
        "waiting", [&](std::int64_t) { fired.push_back(1); }, 0);
    scheduler.process(1);
    EXPECT_FALSE(scheduler.isScheduled("waiting"));
    scheduler.scheduleOnce(
        "waiting", [&](std::int64_t) { fired.push_back(2); }, 0);
    scheduler.process(1);
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
}

}  // namespace
