/*
 * Checks the choices MoveSuggestions makes on the user's behalf: the move that completes a
 * selection, the chop that rises by itself, the strong cards of a hand and whether they can answer
 * the winning cards. Each test is a table of cases in card text; cards and moves turn the text
 * into engine values, and describe turns the result back into text for comparison. All input is
 * passed in as arguments, so no scene, seat or controller is needed.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/interfaces/game-scene/nodes/MoveSuggestions.h"
#include "engine/core/Description.h"
#include "engine/tarn/CardText.h"

namespace lanterra {
namespace {

using engine::tarn::Action;
using engine::tarn::CardCollection;

// Empty text gives an empty collection, used below for a selection not yet begun and for a lead
// with nothing to beat. Misspelt text fails the test without stopping it.
CardCollection cards(const std::string& text) {
    const auto parsed = engine::tarn::parseCards(text);
    EXPECT_TRUE(parsed.error.empty()) << text << ": " << parsed.error;
    return parsed.cards;
}

// Moves written as "pass" or cards, separated by commas, in the order the
// generator would give them.
MoveSuggestions::Moves moves(const std::string& text) {
    MoveSuggestions::Moves list;
    std::stringstream in(text);
    // The split at commas trims nothing, so "pass" must stand without blanks around it or it would
    // be parsed as cards. Empty text never enters the loop and gives an empty list, not a list
    // with one empty move.
    for (std::string move; std::getline(in, move, ',');)
        list.push_back(move == "pass" ? Action::createPassAction() : Action{cards(move)});
    return list;
}

// An empty collection is described by the word "empty", which the tables use for "nothing
// suggested".
std::string describe(const CardCollection& collection) {
    return engine::getDescription(collection);
}

// The order decides the results below: the single three stands before the runs, and the five is in
// both runs but is found in 3-4-5 first.
constexpr const char* Moves = "pass,3s,3s 4s 5s,4s 5s 6s,7s 7c 7d 7h";

TEST(MoveSuggestionsTest, ASelectionCompletesToTheFirstMoveThatHoldsIt) {
    struct Row {
        const char* selection;
        const char* completed;
        const char* why;
    };
    // For "6s" the pass, the single three and the first run are skipped because none of them holds
    // the six, which leaves 4-5-6. An empty selection is held by every move, the pass included, so
    // the first row also shows that a pass never counts as a completion.
    const Row rows[] = {
        {"", "3♠", "nothing chosen yet: the first move that plays a card"},
        {"3s", "3♠", "a move of its own comes before longer ones"},
        {"5s", "3♠ 4♠ 5♠", "the first run that holds it"},
        {"6s", "4♠ 5♠ 6♠", "moves that miss a chosen card are passed over"},
        {"7c", "7♠ 7♣ 7♦ 7♥", "the four of a kind"},
        {"3s 6s", "empty", "no move holds both"},
        {"2h", "empty", "a card no move plays"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(describe(MoveSuggestions::completeSelection(moves(Moves), cards(r.selection))),
                  r.completed);
    }
}

TEST(MoveSuggestionsTest, OnlyTwosBombsAndThreePairsInARowAreChoppedByThemselves) {
    struct Row {
        const char* winning;
        const char* moves;
        const char* chop;
        const char* why;
    };
    // Being first in the list is not enough: against the four fives, the fours come before the
    // sevens and are passed over because they are lower. Against three pairs in a row, the four
    // sevens come first, yet the higher three pairs are chosen. The pass in each row keeps a
    // choice open, without which nothing rises.
    const Row rows[] = {
        {"2h", "pass,9s,7s 7c 7d 7h", "7♠ 7♣ 7♦ 7♥", "a four of a kind on a single two"},
        {"2d 2h", "pass,7s 7c 7d 7h", "7♠ 7♣ 7♦ 7♥", "a four of a kind on a pair of twos"},
        {"5s 5c 5d 5h", "pass,4s 4c 4d 4h,7s 7c 7d 7h", "7♠ 7♣ 7♦ 7♥",
         "only a greater four of a kind on a four of a kind"},
        {"3s 3c 4s 4c 5s 5c", "pass,7s 7c 7d 7h,6s 6c 7s 7c 8s 8c", "6♠ 6♣ 7♠ 7♣ 8♠ 8♣",
         "greater three pairs in a row on three pairs in a row"},
        {"9s", "pass,Js,7s 7c 7d 7h", "empty", "a single that is not a two is left to the user"},
        {"3s 3c 4s 4c 5s 5c 6s 6c", "pass,7s 7c 8s 8c 9s 9c 10s 10c", "empty",
         "four pairs in a row are left to the user"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(describe(MoveSuggestions::findChop(moves(r.moves), cards(r.winning))), r.chop);
    }
}

TEST(MoveSuggestionsTest, NoChopRisesWhereTheMovesLeaveNoChoice) {
    struct Row {
        const char* moves;
        const char* why;
    };
    // The last row's four sevens do rise on the same two when a pass stands beside them, so it is
    // the missing choice that holds them back.
    const Row rows[] = {
        {"", "no moves at all"},
        {"pass", "passing is the only move"},
        {"7s 7c 7d 7h", "a lone move is not chosen for the user"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(describe(MoveSuggestions::findChop(moves(r.moves), cards("2h"))), "empty");
    }
}

TEST(MoveSuggestionsTest, StrongCardsAreTheFoursOfAKindAndRunsOfPairs) {
    struct Row {
        const char* hand;
        const char* strong;
        const char* why;
    };
    // In the last hand the three pairs give six cards and the jacks four, so all ten come back as
    // one collection. In the hand before it the lone nine is left out.
    const Row rows[] = {
        {"3s 4s 5s 9c 9d Kh 2s", "empty", "nothing strong"},
        {"3s 7s 7c 7d 7h Kh", "7♠ 7♣ 7♦ 7♥", "a four of a kind"},
        {"3s 3c 4s 4c 5s 5c 9h", "3♠ 3♣ 4♠ 4♣ 5♠ 5♣", "three pairs in a row"},
        {"3s 3c 4s 4c 5s 5c Js Jc Jd Jh", "3♠ 3♣ 4♠ 4♣ 5♠ 5♣ J♠ J♣ J♦ J♥", "both, joined"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(describe(MoveSuggestions::findStrongCards(cards(r.hand))), r.strong);
    }
}

TEST(MoveSuggestionsTest, AStrongAnswerIsALegalChopOrBomb) {
    struct Row {
        const char* hand;
        const char* winning;
        bool strong;
        const char* why;
    };
    // The same hand appears against a two, against a nine and on a lead: holding strong cards is
    // not enough, they must also beat what lies on the table. An empty winning text stands for the
    // lead, where there is nothing to beat.
    const Row rows[] = {
        {"3s 7s 7c 7d 7h", "2h", true, "the four of a kind may chop the two"},
        {"3s 7s 7c 7d 7h", "9s", false, "a four of a kind does not beat a plain single"},
        {"3s 7s 7c 7d 7h", "", true, "a lead may open with it"},
        {"6s 6c 7s 7c 8s 8c", "3s 3c 4s 4c 5s 5c", true,
         "greater three pairs in a row on three pairs in a row"},
        {"3s 3c 4s 4c 5s 5c", "2h", false, "three pairs in a row do not beat a two"},
        {"3s 4s 5s 9c 9d", "2h", false, "nothing strong in the hand"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(MoveSuggestions::hasStrongAnswer(cards(r.hand), cards(r.winning)), r.strong);
    }
}

}  // namespace
}  // namespace lanterra

namespace lanterra {
namespace {

// Under the standard set its own chops rise: consecutive pairs on a two, four
// pairs on a four of a kind; the strict set keeps to its own.
TEST(MoveSuggestionsTest, TheStandardSetsChopsRiseUnderIt) {
    using engine::tarn::RuleSet;
    struct Row {
        const char* winning;
        const char* moves;
        const char* strict;
        const char* standard;
        const char* why;
    };
    // The first two rows differ between the rule sets. The last two agree, which guards that the
    // standard set adds chops without losing the four of a kind on a two or raising anything on a
    // plain single.
    const Row rows[] = {
        {"2h", "pass,9s,3s 3c 4s 4c 5s 5c", "empty", "3♠ 3♣ 4♠ 4♣ 5♠ 5♣", "three pairs on a two"},
        {"9s 9c 9d 9h", "pass,3s 3c 4s 4c 5s 5c 6s 6c", "empty", "3♠ 3♣ 4♠ 4♣ 5♠ 5♣ 6♠ 6♣",
         "four pairs on a four of a kind"},
        {"2h", "pass,7s 7c 7d 7h", "7♠ 7♣ 7♦ 7♥", "7♠ 7♣ 7♦ 7♥", "a four of a kind on a two"},
        {"9s", "pass,Js,7s 7c 7d 7h", "empty", "empty", "a plain single is left to the user"},
    };
    // Both calls get the same list of moves, so a difference in the result comes from findChop's
    // rule set and not from the moves offered.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(
            describe(MoveSuggestions::findChop(moves(r.moves), cards(r.winning), RuleSet::Strict)),
            r.strict);
        EXPECT_EQ(describe(MoveSuggestions::findChop(moves(r.moves), cards(r.winning),
                                                     RuleSet::Standard)),
                  r.standard);
    }
    // Without a rule set argument the answer here is the strict one; the same cards become a
    // strong answer once Standard is passed.
    EXPECT_FALSE(MoveSuggestions::hasStrongAnswer(cards("3s 3c 4s 4c 5s 5c"), cards("2h")));
    EXPECT_TRUE(MoveSuggestions::hasStrongAnswer(cards("3s 3c 4s 4c 5s 5c"), cards("2h"),
                                                 RuleSet::Standard));
}

}  // namespace
}  // namespace lanterra
