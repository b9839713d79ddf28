#pragma once
// The root of one determinised search: a copy of the deal in which every card
// the seat to move cannot see is dealt out again at random, each opponent
// keeping its number of cards. The searching seat thus uses its own hand,
// what is public (plays, passes, places, points) and the hand sizes, never
// who holds which unseen card.
#include "engine/tarn/State.h"
#include "mcts/Node.h"
#include "mcts/NodeCreator.h"

namespace engine::tarn {

class RandomizedNodeCreator : public mcts::NodeCreator<mcts::Node<State>> {
public:
    using Node = mcts::Node<State>;
    Node createNode(const State& state) const { return Node(determinise(state)); }

    // The re-dealt copy (also what tests look at).
    static State determinise(const State& state);
};

}  // namespace engine::tarn
