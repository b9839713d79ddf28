/*
 * Builds a search root by pooling the hands of all seats but the mover, shuffling the pool and
 * dealing it back in the same sizes. The shuffle generator lives per thread, so workers share no
 * random state here.
 */
#include "engine/tarn/ai/RandomizedNodeCreator.h"

#include <algorithm>
#include <random>

#include "engine/core/Random.h"
#include "mcts/ShuffleGenerator.h"

namespace engine::tarn {

namespace {
// One shuffle generator per worker thread, seeded like the deal's.
std::minstd_rand& shuffleGenerator() {
    thread_local std::minstd_rand generator(core::random::drawSeed());
    return generator;
}

void seedFromSearchSeed() {
    std::mt19937& source = mcts::ShuffleGenerator::get();
    // The first draw seeds the re-deal, the second the play-outs; swapping them would change every
    // seeded result.
    shuffleGenerator().seed(core::random::reduceSeed(source()));
    core::random::seedThreadGenerator(source());
}
}  // namespace

RandomizedNodeCreator::Node RandomizedNodeCreator::createNode(const State& state) const {
    // Reseeding has to come before determinise, which shuffles with that generator.
    if (mcts::ShuffleGenerator::isSeeded())
        seedFromSearchSeed();
    return Node(determinise(state));
}

State RandomizedNodeCreator::determinise(const State& state) {
    const unsigned mover = state.getNextPlayerIndex();
    CardCollection unseen;
    for (unsigned seat = kPlayerCount; seat-- > 0;) {
        if (seat != mover)
            unseen |= state.getCollection(seat);
    }
    auto cards = getCards<52>(unseen);
    std::shuffle(cards.begin(), cards.end(), shuffleGenerator());
    State copy = state;
    unsigned next = 0;
    for (unsigned seat = kPlayerCount; seat-- > 0;) {
        const unsigned count = state.getCollection(seat).size();
        if (seat == mover || count == 0)
            continue;
        CardCollection hand;
        // The pool holds exactly these opponents' cards, so next ends at its size: hands of 5, 3
        // and 2 use indices 0 to 9.
        for (unsigned k = 0; k < count; ++k)
            hand.insert(cards[next++]);
        copy.setCollection(seat, hand);
        copy.forgetCompensation(seat);
    }
    return copy;
}

}  // namespace engine::tarn
