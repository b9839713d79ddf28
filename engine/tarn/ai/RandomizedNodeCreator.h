#pragma once
// The root of one determinised search: a copy of the deal in which every card
// the seat to move cannot see is dealt out again at random, each opponent
// keeping its number of cards. The searching seat thus uses its own hand,
// what is public (plays, passes, places, points) and the hand sizes, never
// who holds which unseen card: the re-deal starts from the set of unseen
// cards, in card order, so the true split cannot even shape the shuffle.
// For the same reason an opponent's mark of having passed on a combination it
// could have beaten (which only its hand tells) is forgotten.
//
// Under a search seed (mcts::ShuffleGenerator::seed, for tools and tests)
// every search first seeds its re-deal and play-out generators from the
// worker's seeded shuffle generator, so a whole builder run repeats.
#include "engine/tarn/State.h"
#include "mcts/Node.h"
#include "mcts/NodeCreator.h"

namespace engine::tarn {

class RandomizedNodeCreator : public mcts::NodeCreator<mcts::Node<State>> {
public:
    using Node = mcts::Node<State>;
    Node createNode(const State& state) const;

    // The re-dealt copy (also what tests look at).
    static State determinise(const State& state);
};

}  // namespace engine::tarn
