#include "engine/tarn/ai/SheddingPlay.h"

#include <algorithm>

namespace engine::tarn {

namespace {

constexpr int kRanksPerCard = 3;
constexpr unsigned kOwnEndgame = 4;       // cards left in the seat's hand
constexpr unsigned kOpponentEndgame = 2;  // cards left in an opponent's hand

int sheddingCost(CardCollection play) {
    return static_cast<int>(play.highest().rank().value) -
           kRanksPerCard * static_cast<int>(play.size());
}

unsigned fewestOpponentCards(const State& state, unsigned seat) {
    unsigned fewest = kHandSize;
    for (unsigned other = 0; other < kPlayerCount; ++other) {
        if (other != seat && !state.isFinished(other))
            fewest = std::min(fewest, state.getCollection(other).size());
    }
    return fewest;
}

}  // namespace

CardCollection lowestListedPlay(const State& state, unsigned seat, bool mayUseSpecials) {
    CardCollection best;
    int bestCost = 0;
    state.findMoves<find_optimized_tag>(seat, [&](const Action& move) {
        const CardCollection play = move.getCollection();
        if (play.empty() ||
            (Checker::spendsSpecialCards(play, state.getRules().set) && !mayUseSpecials))
            return;
        const int cost = sheddingCost(play);
        if (best.empty() || cost < bestCost || (cost == bestCost && play.size() > best.size())) {
            best = play;
            bestCost = cost;
        }
    });
    return best;
}

namespace {

// The cheapest single answer: the lowest card below the twos (one to a rank
// under the strict set, the lowest of its rank offered first under the
// standard one), else the two offered first.
CardCollection lowestSingleAnswer(const Generator& generator, bool mayUseSpecials) {
    const CardCollection answers{generator.singleAnswers()};
    const CardCollection belowTwos = answers - CardCollection{CardCollection::kTwosMask};
    if (!belowTwos.empty())
        return CardCollection::of(belowTwos.lowest());
    if (answers.empty() || !mayUseSpecials)
        return CardCollection{};
    return CardCollection::of(generator.singleAnswer(0));
}

}  // namespace

CardCollection lowestPlay(const State& state, unsigned seat, bool mayUseSpecials) {
    if (const auto generator = state.singleAnswers(seat))
        return lowestSingleAnswer(*generator, mayUseSpecials);
    return lowestListedPlay(state, seat, mayUseSpecials);
}

Action sheddingPlay(const State& state) {
    const unsigned seat = state.getNextPlayerIndex();
    // A seat out of the round may only pass: about half the moves of a deal.
    if (seat >= kPlayerCount || state.isOver() || state.isPassed(seat))
        return Action::createPassAction();
    const CardCollection table = state.getWinningCollection();
    const bool mayUseSpecials = table.twoCount() > 0 ||
                                state.getCollection(seat).size() <= kOwnEndgame ||
                                fewestOpponentCards(state, seat) <= kOpponentEndgame;
    // A lead always finds a plain play: a hand of more than four cards holds
    // a card below the twos, and a single from a four of a kind is no bomb.
    const CardCollection play = lowestPlay(state, seat, mayUseSpecials);
    return play.empty() ? Action::createPassAction() : Action::createPlayAction(play);
}

}  // namespace engine::tarn
