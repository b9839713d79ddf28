/*
 * Checks how the dispatcher routes events: by listener type, by priority, and through a queue that
 * a predicate can halt or trim. dispatchEvent delivers at once, while pushEvent stores an event
 * until dispatchEvents delivers it or clearEvents drops it, both working from the front. The tests
 * mostly register listeners that write into heard_ and then compare the entries, so the order of
 * delivery is checked along with the values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/core/StateEvent.h"
#include "engine/core/StateListener.h"

namespace {

using namespace engine::core;

using OneListener = StateListener<1, int>;
using TwoListener = StateListener<2, int>;
using OneEvent = StateEvent<OneListener>;
using TwoEvent = StateEvent<TwoListener>;

class EventDispatcherTest : public ::testing::Test {
protected:
    // Registers a listener that records name and value, such as "low:5". The name is captured by
    // copy because the listener outlives this call. The returned reference stays valid when owned_
    // grows, since the vector moves the pointers and not the listeners.
    template <class Listener>
    Listener& listen(std::int32_t priority, std::string name) {
        owned_.push_back(std::make_unique<Listener>(
            [this, name](int value) { heard_.push_back(name + ":" + std::to_string(value)); }));
        dispatcher_.addListener(owned_.back().get(), priority);
        return static_cast<Listener&>(*owned_.back());
    }

    EventDispatcher dispatcher_;
    // Keeps the listeners alive for the test, as the dispatcher is handed raw pointers.
    std::vector<std::unique_ptr<detail::StateListenerBase>> owned_;
    std::vector<std::string> heard_;
};

TEST_F(EventDispatcherTest, HighestPriorityFirstThenRegistrationOrder) {
    listen<OneListener>(0, "low");
    // Registered second but heard first, because it has the largest signed 32-bit priority. The
    // two listeners with priority 0 keep the order in which they were added.
    listen<OneListener>(2147483647, "high");
    listen<OneListener>(0, "low2");
    dispatcher_.dispatchEvent(OneEvent{5});
    EXPECT_EQ(heard_, (std::vector<std::string>{"high:5", "low:5", "low2:5"}));
}

TEST_F(EventDispatcherTest, EventsReachOnlyTheirListenerType) {
    auto& one = listen<OneListener>(0, "one");
    listen<TwoListener>(0, "two");
    EXPECT_TRUE(OneEvent{1}.canDispatch(&one));
    EXPECT_FALSE(TwoEvent{1}.canDispatch(&one));
    EXPECT_FALSE(TwoEvent{1}.canDispatch(nullptr));
    dispatcher_.dispatchEvent(TwoEvent{7});
    EXPECT_EQ(heard_, (std::vector<std::string>{"two:7"}));
}

TEST_F(EventDispatcherTest, RegistrationsInsideAHandlerNeverTakeEffect) {
    TwoListener late([this](int v) { heard_.push_back("late:" + std::to_string(v)); });
    // This registration happens while OneEvent is being delivered. It is neither applied at once
    // nor kept for later, so the TwoEvent that follows finds no listener.
    OneListener registering([&](int) { dispatcher_.addListener(&late, 0); });
    dispatcher_.addListener(&registering, 0);
    dispatcher_.dispatchEvent(OneEvent{1});
    dispatcher_.dispatchEvent(TwoEvent{2});
    EXPECT_TRUE(heard_.empty());
    EXPECT_FALSE(dispatcher_.isRegistered(&late));
}

TEST_F(EventDispatcherTest, RemovalAndIsRegistered) {
    auto& one = listen<OneListener>(0, "one");
    EXPECT_TRUE(dispatcher_.isRegistered(&one));
    dispatcher_.removeListener(&one);
    dispatcher_.removeListener(&one);  // not registered any more: nothing happens
    EXPECT_FALSE(dispatcher_.isRegistered(&one));
    dispatcher_.dispatchEvent(OneEvent{1});
    EXPECT_TRUE(heard_.empty());
}

TEST_F(EventDispatcherTest, DispatchStopsAtTheFirstRejectedEvent) {
    listen<OneListener>(0, "one");
    listen<TwoListener>(0, "two");
    dispatcher_.pushEvent(std::make_unique<OneEvent>(1));
    dispatcher_.pushEvent(nullptr);  // ignored
    dispatcher_.pushEvent(std::make_unique<OneEvent>(2));
    dispatcher_.pushEvent(std::make_unique<TwoEvent>(3));
    dispatcher_.pushEvent(std::make_unique<OneEvent>(4));
    // The run ends at the first event the predicate refuses, and that event stays queued. Events 1
    // and 2 are delivered, TwoEvent 3 is refused, and OneEvent 4 waits behind it although its own
    // id would pass.
    dispatcher_.dispatchEvents([](const auto& event) { return event->getId() != 2; });
    EXPECT_EQ(heard_, (std::vector<std::string>{"one:1", "one:2"}));
    ASSERT_TRUE(dispatcher_.getNextEvent());
    // Looking at the next event does not remove it: after two looks both events are still counted.
    EXPECT_EQ(dispatcher_.getNextEvent()->getId(), 2);
    EXPECT_EQ(dispatcher_.eventCount(), 2u);
}

TEST_F(EventDispatcherTest, EventsQueuedByHandlersAreDeliveredInTheSameRun) {
    OneListener chaining([&](int v) {
        heard_.push_back("chain:" + std::to_string(v));
        // The run lasts until the queue is empty, so this bound is what ends it: 1 queues 2, 2
        // queues 3, and 3 queues nothing.
        if (v < 3)
            dispatcher_.pushEvent(std::make_unique<OneEvent>(v + 1));
    });
    dispatcher_.addListener(&chaining, 0);
    dispatcher_.pushEvent(std::make_unique<OneEvent>(1));
    dispatcher_.dispatchEvents();
    EXPECT_EQ(heard_, (std::vector<std::string>{"chain:1", "chain:2", "chain:3"}));
    EXPECT_FALSE(dispatcher_.getNextEvent());
}

TEST_F(EventDispatcherTest, ClearDropsFromTheFrontWhileAccepted) {
    listen<OneListener>(0, "one");
    EventList list;
    list.push_back(std::make_unique<OneEvent>(1));
    list.push_back(nullptr);
    list.push_back(std::make_unique<TwoEvent>(2));
    list.push_back(std::make_unique<OneEvent>(3));
    dispatcher_.pushEvents(std::move(list));
    // The null entry is left out when the list is taken over, so four entries count as three.
    EXPECT_EQ(dispatcher_.eventCount(), 3u);
    // Event 1 is dropped, then TwoEvent 2 fails the predicate and stops the clearing, so two
    // events remain. Without a predicate the whole queue goes.
    dispatcher_.clearEvents([](const auto& event) { return event->getId() == 1; });
    EXPECT_EQ(dispatcher_.eventCount(), 2u);
    dispatcher_.clearEvents();
    EXPECT_EQ(dispatcher_.eventCount(), 0u);
    dispatcher_.clearEvents();  // empty: nothing happens
    EXPECT_TRUE(heard_.empty());
}

}  // namespace
