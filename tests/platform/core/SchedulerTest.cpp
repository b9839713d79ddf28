/*
 * Drives timers with made-up time steps, so no test waits on a clock. A timer belongs to a target,
 * known by its address, which is why plain ints serve as targets; keyed timers also carry a name.
 * The SchedulerTest cases each own a scheduler, while the node test goes through the director's
 * frames.
 */
#include <thread>

#include "StageFixture.h"
#include "platform/core/scene/Node.h"
#include "platform/core/scene/Scheduler.h"

namespace {

using stage::Scheduler;

TEST(SchedulerTest, KeyedTimersFireOnTheirIntervalAndRepeatCount) {
    struct Case {
        const char* name;
        float interval;
        unsigned repeat;
        float delay;
        int frames;  // of 0.1 s
        int expected;
    };
    // The repeat count leaves out the first firing: a delay and then 3 repeats make 4. An interval
    // of 0.2 s fires 5 times in ten frames of 0.1 s.
    const Case cases[] = {
        {"every frame", 0, Scheduler::RepeatForever, 0, 5, 5},
        {"every 0.2 s", 0.2f, Scheduler::RepeatForever, 0, 10, 5},
        {"once after a delay", 0, 0, 0.3f, 10, 1},
        {"delay then three more", 0.1f, 3, 0.2f, 20, 4},
        {"not yet due", 0.5f, Scheduler::RepeatForever, 0, 4, 0},
    };
    int target = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scheduler scheduler;
        int fired = 0;
        scheduler.schedule([&](float) { ++fired; }, &target, c.interval, c.repeat, c.delay, false,
                           "k");
        for (int i = 0; i < c.frames; ++i) {
            // The extra microsecond keeps rounded sums of 0.1 from falling just short of an
            // interval.
            scheduler.update(0.1f + 1e-6f);
        }
        EXPECT_EQ(fired, c.expected);
    }
}

TEST(SchedulerTest, CallbacksMayUnscheduleThemselvesAndOthers) {
    Scheduler scheduler;
    int a = 0, b = 0, target = 0;
    scheduler.schedule(
        [&](float) {
            ++a;
            scheduler.unschedule("a", &target);
            // The second timer is due in this same update, yet must no longer run.
            scheduler.unschedule("b", &target);
        },
        &target, 0, false, "a");
    scheduler.schedule([&](float) { ++b; }, &target, 0, false, "b");
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(scheduler.isScheduled("a", &target));
}

TEST(SchedulerTest, UpdatesRunInPriorityOrderAndPauseByTarget) {
    Scheduler scheduler;
    std::string order;
    int first = 0, second = 0;
    scheduler.scheduleUpdate(&second, 5, false, [&](float) { order += "2"; });
    scheduler.scheduleUpdate(&first, -5, false, [&](float) { order += "1"; });
    scheduler.update(0.1f);
    scheduler.pauseTarget(&first);
    scheduler.update(0.1f);
    // The lower priority runs first although it was scheduled last. The second update skips the
    // paused target and adds only "2".
    EXPECT_EQ(order, "122");
}

TEST(SchedulerTest, WorkFromAnotherThreadRunsOnTheNextUpdate) {
    Scheduler scheduler;
    bool ran = false;
    std::thread worker([&] { scheduler.performFunctionInMainThread([&] { ran = true; }); });
    // With the worker finished, ran can be read without a race, and its being false shows the work
    // was only queued.
    worker.join();
    EXPECT_FALSE(ran);
    scheduler.update(0.0f);
    EXPECT_TRUE(ran);
}

class NodeSchedulingTest : public StageFixture {};

TEST_F(NodeSchedulingTest, NodeTimersStopWhenTheNodeLeaves) {
    auto* node = stage::Node::create();
    scene_->addChild(node);
    int fired = 0;
    node->schedule([&](float) { ++fired; }, "tick");
    step(0.1f, 2);
    node->removeFromParent();
    step(0.1f, 2);
    EXPECT_EQ(fired, 2);
}

}  // namespace
