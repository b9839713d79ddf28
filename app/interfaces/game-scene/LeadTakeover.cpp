/*
 * Settles which seat opens the deal, then lets the match go on. check looks for a double sequence
 * from the leader on, and either resumes at once, hands the lead over through take, or puts the
 * question to the user. Asking the user resumes nothing by itself; take and decline both do.
 */
#include "app/interfaces/game-scene/LeadTakeover.h"

#include <utility>

#include "app/interfaces/game-scene/TableController.h"
#include "app/interfaces/game-scene/nodes/UserPlayer.h"
#include "engine/core/ControllerManager.h"
#include "engine/tarn/Generator.h"

namespace lanterra {

using namespace engine::tarn;

namespace {

constexpr unsigned LowestCard = 0;

engine::core::ControllerProtocol* controller() {
    return engine::core::ControllerManager::getInstance().getController().get();
}

// The first seat from the leader on with a double sequence, and that
// sequence; kNoPlayer when no seat holds one.
std::pair<unsigned, CardCollection> findTaker(const State& state, unsigned leader) {
    unsigned found = kNoPlayer;
    CardCollection sequence;
    for (unsigned step = 0; step < kPlayerCount && found == kNoPlayer; ++step) {
        // The search wraps around the table: with four seats and leader 2 the order is 2, 3, 0, 1.
        const unsigned seat = (leader + step) % kPlayerCount;
        Generator(state.getCollection(seat))
            .findDoubleSequences(
                [&](const CardCollection& cards) {
                    // Only the first non-empty sequence is kept, even if the generator reports
                    // several for the seat.
                    if (found == kNoPlayer && !cards.empty()) {
                        found = seat;
                        sequence = cards;
                    }
                },
                find_optimized_tag{}, Generator::getDefaultDoubleSequencePredicate());
    }
    return {found, sequence};
}

}  // namespace

void LeadTakeover::check(UserPlayer* userSeat) {
    const State* state = getCurrentTarnState();
    if (state == nullptr)
        return;
    // When the opening move must be exactly the lowest card, no takeover is looked for.
    if (state->getRequiredCollection() == CardCollection::of(Card{LowestCard})) {
        controller()->resume();
        return;
    }
    const unsigned leader = state->getNextPlayerIndex();
    const auto [found, sequence] = findTaker(*state, leader);
    // If the leader itself is the first holder, it leads anyway and nothing has to change.
    if (found == kNoPlayer || found == leader) {
        controller()->resume();
    } else if (found == 0 && userSeat != nullptr && userSeat->isRegistered()) {
        // The user answers through the seat's two buttons.
        userSeat->showUICuopCai();
    } else {
        // Seat 0 also ends up here when its node is null or not registered: it then takes the lead
        // without being asked.
        take(found, sequence);
    }
}

void LeadTakeover::take(unsigned seat, const CardCollection& cards) {
    if (auto* tarn = getTarnController()) {
        if (State* state = tarn->getCurrentState()) {
            // The new leader and its required cards must be set before the resume below. Only a
            // computer seat is bound to its sequence; for seat 0 the required collection stays as
            // it was.
            state->setNextPlayerIndex(seat);
            if (seat != 0)
                state->setRequiredCollection(cards);
        }
    }
    controller()->resume();
}

void LeadTakeover::decline() {
    controller()->resume();
}

}  // namespace lanterra
