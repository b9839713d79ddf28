/*
 * Checks match play from a single move up to whole deals: the names of seat policies, the greedy
 * and random yardstick moves, matches between four computer seats, and the statistics drawn from
 * deal records. Fixed positions are written as card text and turned into a State by deal(), after
 * which plays and passes go through applyAction and the turn moves on seat by seat. The match test
 * runs two deals on one HeadlessMatch, because rotation and running totals show only from the
 * second deal on.
 */
#include <gtest/gtest.h>

#include "engine/core/Description.h"
#include "engine/core/Random.h"
#include "engine/match/HeadlessMatch.h"
#include "engine/match/MatchStatistics.h"
#include "engine/match/Yardsticks.h"
#include "engine/tarn/CardText.h"
#include "engine/tarn/StateBuilder.h"

namespace engine::match {
namespace {

using namespace engine::tarn;

CardCollection cards(const std::string& text) {
    return parseCards(text).cards;
}

// Builds a position from four hands and a chosen leader. The leader and the required collection
// are set after build() so that they replace whatever the builder settled on; the requirement is
// emptied so that no particular card is demanded of the first play.
State deal(const std::array<std::string, 4>& hands, unsigned first) {
    std::array<CardCollection, 4> collections;
    for (unsigned seat = 0; seat < 4; ++seat)
        collections[seat] = cards(hands[seat]);
    State state = StateBuilder(PointMode::Casino).setCardCollections(collections).build();
    state.setNextPlayerIndex(first);
    state.setRequiredCollection({});
    return state;
}

TEST(SeatPolicyTest, Parsing) {
    // The limits are tried from both sides: mcts:1 and mcts:6 parse while mcts:0 and mcts:7 do
    // not. Case matters, so Random is refused, and mcts: without a level is no policy either.
    struct Case {
        const char* text;
        bool valid;
        const char* name;
    } cases[] = {
        {"mcts:1", true, "mcts:1"},
        {"mcts:5", true, "mcts:5"},
        {"mcts:6", true, "mcts:6"},
        {"mcts:7", false, ""},
        {"human", false, ""},  // only the play command seats a person
        {"random", true, "random"},
        {"greedy", true, "greedy"},
        {"mcts:0", false, ""},
        {"mcts:", false, ""},
        {"mcts:33", false, ""},
        {"Random", false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto policy = SeatPolicy::parse(c.text);
        ASSERT_EQ(policy.has_value(), c.valid);
        if (policy) {
            // A policy gives back the very text it was parsed from.
            EXPECT_EQ(policy->name(), c.name);
        }
    }
}

TEST(YardstickTest, GreedyPlaysCheapAndSavesItsTwos) {
    // Seat 0 is the greedy seat. It leads when before is empty; otherwise seat 1 opens with the
    // listed play. Against 8♣ the two is held back with six cards in hand and spent with four,
    // while against another two it goes even with six.
    struct Case {
        std::array<std::string, 4> hands;
        std::vector<std::string> before;  // plays before the greedy seat's turn
        const char* expected;
        const char* why;
    } cases[] = {
        {{"4s 5s 6s 9c", "Kh", "Qd", "Jc"}, {}, "4♠", "the lowest top card, not the longest"},
        {{"3c 4s 5s 6s", "Kh", "Qd", "Jc"}, {}, "3♣", "lowest top card"},
        {{"2s 9c Jd Qd Kh", "8c", "Qs", "Jc"}, {"8c"}, "9♣", "cheapest beating single"},
        {{"2s 3d 4d 5d 6h 7h", "8c", "Qs", "Jc"}, {"8c"}, "", "keeps its two: pass"},
        {{"2s 3d 4d 5d", "8c", "Qs", "Jc"}, {"8c"}, "2♠", "four cards left: spends it"},
        {{"2h 3d 4d 5d 6h 7h", "2c", "Qs", "Jc"}, {"2c"}, "2♥", "a two on a two"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const unsigned first = c.before.empty() ? 0 : 1;
        State state = deal(c.hands, first);
        for (const auto& play : c.before)
            state.applyAction(Action{cards(play)});
        ASSERT_EQ(state.getNextPlayerIndex(), first == 0 ? 0u : 2u);
        // Seats 2 and 3 pass so that the turn comes round to seat 0 with seat 1's play still to
        // beat.
        if (first == 1) {
            state.applyAction(Action::createPassAction());  // seat 2
            state.applyAction(Action::createPassAction());  // seat 3
        }
        ASSERT_EQ(state.getNextPlayerIndex(), 0u);
        // A pass has an empty collection, which is described as "empty"; the table writes it as an
        // empty string.
        EXPECT_EQ(getDescription(greedyMove(state).getCollection()),
                  c.expected[0] ? c.expected : "empty");
    }
}

TEST(YardstickTest, RandomMovesAreLegal) {
    // The fixed seed makes the deal and the moves the same in each run, so a failure can be
    // repeated.
    core::random::injectSeed(3);
    State state = StateBuilder(PointMode::Casino).build();
    while (!state.isTerminal()) {
        const Action move = randomMove(state);
        // The list is taken before the move is applied, since applying it changes both the seat to
        // move and what is legal.
        const auto legal = state.getLegalMoves(state.getNextPlayerIndex());
        ASSERT_NE(std::find(legal.begin(), legal.end(), move), legal.end());
        state.applyAction(move);
    }
}

TEST(HeadlessMatchTest, FourComputerSeatsPlayAWholeMatch) {
    MatchConfig config;
    config.mode = PointMode::Score;
    config.seats = {SeatPolicy{SeatPolicy::Kind::Mcts, 1}, SeatPolicy{SeatPolicy::Kind::Mcts, 2},
                    SeatPolicy{SeatPolicy::Kind::Mcts, 1}, SeatPolicy{SeatPolicy::Kind::Mcts, 2}};
    config.speed = 0.05;
    config.rotate = true;
    HeadlessMatch match(config);
    std::array<float, 4> sums{};
    for (int deal = 0; deal < 2; ++deal) {
        const DealRecord record = match.playDeal();
        float total = 0, places = 0;
        for (unsigned seat = 0; seat < 4; ++seat) {
            const int ranking = static_cast<int>(record.seats[seat].ranking);
            ASSERT_GE(ranking, 1);
            ASSERT_LE(ranking, 7);
            // Rankings 5 to 7 are valid results without place points, so the points of a deal must
            // add up to those of the seats ranked 1 to 4.
            if (ranking <= 4)
                places += points::placePoints<points::ScorePoints>(static_cast<unsigned>(ranking));
            total += record.seats[seat].points;
            sums[seat] += record.seats[seat].points;
            // With rotation on, the policies shift by one seat per deal: in the second deal seat 0
            // has policy 1 and seat 3 has (3 + 1) % 4 = 0.
            EXPECT_EQ(record.seats[seat].policy, static_cast<int>((seat + deal) % 4));
        }
        EXPECT_FLOAT_EQ(total, places);
        EXPECT_FALSE(record.decisions.empty());
        // The totals run on from deal to deal, so they are compared with sums kept since the first
        // one.
        for (unsigned seat = 0; seat < 4; ++seat)
            EXPECT_FLOAT_EQ(record.totals[seat], sums[seat]);
        EXPECT_TRUE(match.controller().getCurrentState()->isOver());
    }
}

TEST(MatchStatisticsTest, PoolsSeatsOfOnePolicy) {
    MatchConfig config;
    // Seat 0 is greedy and the other three share the default policy, random, so four seats pool
    // into two entries.
    config.seats = {SeatPolicy{SeatPolicy::Kind::Greedy, 0}, SeatPolicy{}, SeatPolicy{},
                    SeatPolicy{}};
    DealRecord a, b;
    a.seats = {SeatResult{0, 2, PlayerRanking::First}, SeatResult{1, 1, PlayerRanking::Second},
               SeatResult{2, -1, PlayerRanking::Third}, SeatResult{3, -2, PlayerRanking::Fourth}};
    b.seats = {SeatResult{0, -2, PlayerRanking::Fourth}, SeatResult{1, 2, PlayerRanking::First},
               SeatResult{2, 1, PlayerRanking::Second}, SeatResult{3, -1, PlayerRanking::Third}};
    a.decisions = {{0, 10.0}, {0, 20.0}};
    const auto stats = summarize(config, {a, b});
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0].policy, "greedy");
    EXPECT_EQ(stats[0].seats, 1u);
    EXPECT_EQ(stats[0].samples, 2u);
    EXPECT_DOUBLE_EQ(stats[0].mean, 0);
    // Greedy scored 2 and -2: the mean is 0 and the sample variance (4 + 4) / (2 - 1) = 8, which
    // gives 1.96 * sqrt(8) / sqrt(2) = 3.92.
    EXPECT_NEAR(stats[0].ci95, 1.96 * std::sqrt(8.0) / std::sqrt(2.0), 1e-9);
    EXPECT_DOUBLE_EQ(stats[0].decisionMs, 15);
    EXPECT_EQ(stats[1].policy, "random");
    EXPECT_EQ(stats[1].seats, 3u);
    EXPECT_EQ(stats[1].samples, 6u);
    // Three seats over two deals give six samples. The random seats came 2nd, 3rd and 4th in the
    // first deal and 1st, 2nd and 3rd in the second, hence one first, two seconds, two thirds and
    // one fourth.
    EXPECT_EQ(stats[1].rankings, (std::array<unsigned, 7>{1, 2, 2, 1, 0, 0, 0}));
}

}  // namespace
}  // namespace engine::match
