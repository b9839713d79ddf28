/*
 * Picks out moves and cards worth pointing out to a player. completeSelection and findChop search
 * a given list of moves and return the first match, so the order of that list decides the
 * suggestion. The two functions about strong cards run a Generator over the hand and gather
 * results in its callback.
 */
#include "app/interfaces/game-scene/nodes/MoveSuggestions.h"

#include "engine/tarn/Checker.h"
#include "engine/tarn/Generator.h"

namespace lanterra {

using engine::tarn::Checker;
using engine::tarn::Generator;

MoveSuggestions::CardCollection MoveSuggestions::completeSelection(
    const Moves& moves, const CardCollection& selection) {
    // If a pair of fives comes before a triple holding the same two, selecting one of them
    // suggests the pair. Moves without cards are skipped.
    for (const auto& move : moves) {
        const CardCollection cards = move.getCollection();
        if (!cards.empty() && cards.contains(selection))
            return cards;
    }
    return {};
}

MoveSuggestions::CardCollection MoveSuggestions::findChop(const Moves& moves,
                                                          const CardCollection& winning,
                                                          engine::tarn::RuleSet set) {
    // With a single move there is nothing to choose between, and no chop is reported.
    if (moves.size() <= 1)
        return {};
    for (const auto& move : moves) {
        const CardCollection cards = move.getCollection();
        if (!cards.empty() && chops(cards, winning, set))
            return cards;
    }
    return {};
}

bool MoveSuggestions::chops(const CardCollection& cards, const CardCollection& winning,
                            engine::tarn::RuleSet set) {
    // The standard set has its own checker and always requires the higher cards as well.
    if (set == engine::tarn::RuleSet::Standard) {
        return engine::tarn::StandardChecker::isChop(cards) &&
               (Checker::isTwos(winning) || engine::tarn::StandardChecker::isChop(winning)) &&
               Checker::isGreaterThan(cards, winning, set);
    }
    // Outside the standard set the kind of the winning cards alone picks the rule. Twos fall to a
    // bomb without any comparison.
    if (Checker::isTwos(winning))
        return Checker::isBomb(cards);
    if (Checker::isBomb(winning))
        return Checker::isBomb(cards) && Checker::isGreaterThan(cards, winning);
    // Six cards are answered only by six: a longer 3DoiThong is refused here even if it is higher.
    if (Checker::is3DoiThong(winning) && winning.size() == 6)
        return Checker::is3DoiThong(cards) && cards.size() == 6 &&
               Checker::isGreaterThan(cards, winning);
    return false;
}

// Gathers the union of all finds, so the result is a set of cards and not one playable move. It is
// empty if nothing is found.
MoveSuggestions::CardCollection MoveSuggestions::findStrongCards(const CardCollection& hand) {
    CardCollection strong;
    const Generator generator(hand);
    auto add = [&strong](const CardCollection& cards) { strong |= cards; };
    generator.findFoaks(add, engine::tarn::find_all_tag{});
    generator.findDoubleSequences(add, engine::tarn::find_all_tag{},
                                  Generator::getDefaultDoubleSequencePredicate());
    return strong;
}

bool MoveSuggestions::hasStrongAnswer(const CardCollection& hand, const CardCollection& winning,
                                      engine::tarn::RuleSet set) {
    bool strong = false;
    Generator(hand, winning, set)
        .findLegalMoves(
            [&strong](const CardCollection& cards) {
                // Once true it stays true, so a weaker move reported later cannot undo it.
                strong = strong || Checker::is3DoiThong(cards) || Checker::isBomb(cards);
            },
            engine::tarn::find_optimized_tag{});
    return strong;
}

}  // namespace lanterra
