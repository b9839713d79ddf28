/*
 * Turns card text into sets and states, applies moves written the same way, and unpacks the
 * resulting event lists into plain values that tests can compare. Bad text or a wrong event type
 * is recorded as a test failure, but the helpers still return a value and the test runs on.
 */
#pragma once
// Small deals written as card text, and the events they produce.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Description.h"
#include "engine/tarn/CardText.h"
#include "engine/tarn/StateBuilder.h"
#include "engine/tarn/StateEvents.h"

namespace engine::tarn::testing {

// Empty text gives an empty set, which deal accepts as a hand and pass uses as its move.
inline CardCollection cards(const std::string& text) {
    ParsedCards parsed = parseCards(text);
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    return parsed.cards;
}

// Hands as given (any sizes), seat `first` to lead, no required opening.
inline State deal(const std::array<std::string, 4>& hands, unsigned first,
                  PointMode mode = PointMode::Casino, const Rules& rules = {}) {
    std::array<CardCollection, 4> collections;
    for (unsigned seat = 0; seat < 4; ++seat)
        collections[seat] = cards(hands[seat]);
    State state = StateBuilder(mode, rules).setCardCollections(collections).build();
    // These two settings must follow the build, as they replace the first seat and opening that
    // came with the built state.
    state.setNextPlayerIndex(first);
    state.setRequiredCollection({});
    return state;
}

inline void play(State& state, const std::string& text, core::EventList* events = nullptr) {
    if (events) {
        state.applyAction(Action{cards(text)}, events);
    } else {
        state.applyAction(Action{cards(text)});
    }
}

// Passing is a play of no cards.
inline void pass(State& state, core::EventList* events = nullptr) {
    play(state, "", events);
}

inline std::vector<int> ids(const core::EventList& events) {
    std::vector<int> result;
    // A null event is listed as -1, so the positions of the others stay true.
    for (const auto& event : events)
        result.push_back(event ? event->getId() : -1);
    return result;
}

// Name the expected event type explicitly, as it cannot be deduced from the argument.
template <class Event>
const typename Event::Values& valuesOf(const core::detail::StateEventBase& event) {
    auto* typed = dynamic_cast<const Event*>(&event);
    EXPECT_NE(typed, nullptr) << "event " << event.getId();
    // Static, so that the reference returned after a mismatch stays valid when the call is over.
    static const typename Event::Values none{};
    return typed ? typed->values() : none;
}

// The (seat, change) of every points event, in order.
inline std::vector<std::pair<unsigned, float>> pointChanges(const core::EventList& events) {
    std::vector<std::pair<unsigned, float>> changes;
    for (const auto& event : events) {
        if (event->getId() == kPointsChangedEvent) {
            const auto& v = valuesOf<PointsChangedEvent>(*event);
            // Keeps the first and third values of the event, the seat and the change, and leaves
            // out the second.
            changes.emplace_back(std::get<0>(v), std::get<2>(v));
        }
    }
    return changes;
}

}  // namespace engine::tarn::testing
