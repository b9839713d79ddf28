/*
 * Checks the limit on seat numbers in the controller manager, the tie between a listener list and
 * the event dispatcher, and the unassigned value of a player index. The manager is a singleton, so
 * the listener test registers on a dispatcher shared by the whole process and must leave nothing
 * behind.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/ControllerManager.h"
#include "engine/core/StateEvent.h"
#include "engine/core/StateListenerList.h"

namespace {

using namespace engine::core;

TEST(ControllerManagerTest, SeatsOutsideTheTableAreOutOfRange) {
    auto& manager = ControllerManager::getInstance();
    // Seat 3 is the last valid one; an empty seat gives null, not an error.
    EXPECT_EQ(manager.getPlayer(3), nullptr);
    EXPECT_THROW(manager.getPlayer(4), std::out_of_range);
    EXPECT_THROW(manager.setPlayer(4, nullptr), std::out_of_range);
    EXPECT_THROW(manager.resetPlayer(7, nullptr), std::out_of_range);
}

TEST(ControllerManagerTest, ListenerListsRegisterAndUnregister) {
    using Listener = StateListener<4, int>;
    auto& dispatcher = *ControllerManager::getInstance().getEventDispatcher();
    int heard = 0;
    detail::StateListenerBase* registered = nullptr;
    {
        StateListenerList list;
        registered = &list.addListener<Listener>([&](int v) { heard += v; }, 0);
        EXPECT_TRUE(dispatcher.isRegistered(registered));
        dispatcher.dispatchEvent(StateEvent<Listener>{3});
        EXPECT_EQ(heard, 3);
        list.clear();
        EXPECT_FALSE(dispatcher.isRegistered(registered));
        // Added after clear() to show that the list stays usable and that its destructor
        // unregisters as well.
        registered = &list.addListener<Listener>([&](int v) { heard += v; }, 0);
    }
    EXPECT_FALSE(dispatcher.isRegistered(registered));
}

TEST(PlayerIndexProtocolTest, UnassignedUntilSet) {
    PlayerIndexProtocol seat;
    // The largest 32-bit value marks an unassigned seat, since 0 is a real one.
    EXPECT_EQ(seat.getPlayerIndex(), 4294967295u);
    seat.setPlayerIndex(2);
    EXPECT_EQ(seat.getPlayerIndex(), 2u);
    seat.resetPlayerIndex();
    EXPECT_EQ(seat.getPlayerIndex(), 4294967295u);
}

}  // namespace
