/*
 * Saves deals to a map of text values, loads them into a fresh state and checks that what comes
 * back is the same deal, or that an impossible one is refused. Most tests build a position, call
 * save(), sometimes alter one key, and then call load(), whose result says whether the state may
 * be used. Later tests also play on from the loaded deal, to show that its point mode and rules
 * were restored and not just its cards.
 */
#include <gtest/gtest.h>

#include "DealFixture.h"
#include "engine/core/Random.h"

namespace engine::tarn {
namespace {

using testing::cards;
using testing::deal;
using testing::pass;
using testing::play;

TEST(PersistenceTest, FreshDealKeys) {
    State state = StateBuilder(PointMode::Casino).build();
    KeyValueMap map = state.save();
    // Six keys for each of four seats make 24, and nine more describe the deal as a whole. A new
    // stored field changes this count.
    EXPECT_EQ(map.size(), 33u);
    // The largest 32-bit unsigned value stands for no seat, as nobody has played yet.
    EXPECT_EQ(map["last_player_index"], "4294967295");
    EXPECT_EQ(map["winning_player_index"], "4294967295");
    EXPECT_EQ(map["beaten_player_index"], "4294967295");
    EXPECT_EQ(map["accumulated_points"], "0.000000");
    EXPECT_EQ(map["last_collection"], "0");
    // A collection is stored as a number with one bit per card. 3♠ is the lowest bit, so the card
    // required for the opening is 1, and an empty collection is 0.
    EXPECT_EQ(map["required_collection"], "1");
    EXPECT_EQ(map["point_mode"], "1");
    for (unsigned seat = 0; seat < 4; ++seat) {
        const std::string prefix = "player_" + std::to_string(seat) + "_";
        for (const char* name :
             {"passed", "passed_bomb", "should_compensate", "ranking", "points", "collection"}) {
            EXPECT_EQ(map.count(prefix + name), 1u) << prefix + name;
        }
        EXPECT_EQ(map[prefix + "passed"], "0");
        EXPECT_EQ(map[prefix + "ranking"], "0");
    }
}

TEST(PersistenceTest, SaveAndLoadReproduceTheDeal) {
    State state = deal({"3s 2h 9c", "6s 6c 6d 6h 4d", "Ks Kd", "Kc Qd 8h"}, 0);
    // The position is taken in mid-round, with a two beaten by four sixes and a pass on top, so
    // that the last player and the seat winning the round differ.
    play(state, "2h");
    play(state, "6s 6c 6d 6h");
    pass(state);
    State loaded;
    ASSERT_TRUE(loaded.load(state.save()));
    EXPECT_EQ(loaded.save(), state.save());
    EXPECT_EQ(loaded.isBombRound(), state.isBombRound());
    EXPECT_EQ(loaded, state);
}

// Whether the round is one of twos and bombs is known after every move; a
// loaded deal must know it as well, without being asked first.
TEST(PersistenceTest, ALoadedDealKnowsItsBombRound) {
    struct Case {
        const char* top;
        bool bombRound;
    } cases[] = {{"2h", true}, {"9c", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        State state = deal({"3s 2h 9c", "6s 6c 6d 6h 4d", "Ks Kd", "Kc Qd 8h"}, 0);
        play(state, c.top);
        State loaded;
        ASSERT_TRUE(loaded.load(state.save()));
        // Compared before isBombRound() is called on either state, so the call cannot fill in
        // something that load() left out.
        EXPECT_EQ(loaded, state);
        EXPECT_EQ(loaded.isBombRound(), c.bombRound);
    }
}

TEST(PersistenceTest, PointsAndModesRoundTrip) {
    // Seat 0 goes out with its first card while seat 1 still holds all 13, which leaves seat 1
    // frozen at -4.5. That value is exact as a float and in six decimals, so it can be compared
    // without tolerance.
    State state = deal({"3s", "4s 5s 6s 7s 8s 9s 10s Js Qs Ks As 2s 3c", "4h 5h", "6h 7h"}, 0);
    play(state, "3s");
    KeyValueMap map = state.save();
    EXPECT_EQ(map["player_1_points"], "-4.500000");
    State loaded;
    ASSERT_TRUE(loaded.load(map));
    EXPECT_EQ(loaded.getPoints(1), -4.5f);
    EXPECT_EQ(loaded.getPointMode(), PointMode::Casino);
    EXPECT_EQ(loaded.getRanking(1), PlayerRanking::Frozen);
}

TEST(PersistenceTest, LoadedCasinoDealSettlesWithChips) {
    State state = deal({"3s", "4s", "5s", "9h"}, 0, PointMode::Score);
    KeyValueMap map = state.save();
    // Only the mode is changed, so the 2 points for first place below show that settlement follows
    // the loaded mode and not the one it was dealt in.
    map["point_mode"] = "1";
    State loaded;
    ASSERT_TRUE(loaded.load(map));
    play(loaded, "3s");
    EXPECT_EQ(loaded.getPoints(0), 2.f);
}

TEST(PersistenceTest, MissingKeyStopsTheLoadWhereItIs) {
    State state = deal({"3s 9c", "4s", "5s", "9h"}, 0);
    play(state, "3s");
    KeyValueMap map = state.save();
    map.erase("player_0_collection");
    State loaded;
    // A failed load does not roll back: the target keeps what was read up to the missing key, so
    // its contents must not be used as a deal.
    EXPECT_FALSE(loaded.load(map));
    // The state fields and seats 3, 2 and 1 were read before the failure.
    EXPECT_EQ(loaded.getLastPlayerIndex(), 0u);
    EXPECT_EQ(loaded.getCollection(1), cards("4s"));
    EXPECT_TRUE(loaded.getCollection(0).empty());
}

TEST(PersistenceTest, ImpossibleDealsAreRefused) {
    struct Case {
        const char* key;
        const char* value;
        const char* why;
    } cases[] = {
        {"next_player_index", "7", "no such seat"},
        {"winning_player_index", "4", "no such seat"},
        {"point_mode", "5", "no such mode"},
        {"player_1_collection", "16", "card 4♠ in two hands"},
        {"player_2_collection", "4503599627370495", "a hand of 52 cards"},
        {"winning_collection", "4503599627370495", "a table of 52 cards"},
    };
    State state = deal({"3s 9c", "4s", "5s", "9h"}, 0);
    // Seat 0 is given 4♠, whose bit is 16, so that the case storing 16 for seat 1 puts the same
    // card in two hands. The value 4503599627370495 is 2^52 - 1, which is every card at once.
    state.setCollection(0, cards("3s 4s"));
    state.setCollection(1, cards("5c"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case starts from an unaltered save, so a refusal comes from the one key replaced.
        KeyValueMap map = state.save();
        map[c.key] = c.value;
        State loaded;
        EXPECT_FALSE(loaded.load(map));
    }
    // Garbled numbers read as zero: the load goes on.
    KeyValueMap map = state.save();
    map["accumulated_points"] = "lots";
    State loaded;
    EXPECT_TRUE(loaded.load(map));
    EXPECT_EQ(loaded.getAccumulatedPoints(), 0.f);
}

}  // namespace
}  // namespace engine::tarn

namespace engine::tarn {
namespace {

// Default rules write no key, which keeps such a deal at 33 keys; others add one. The codes add
// up: 1 for the standard set, 4 for instant wins, and the 24 left in 29 for the two switches
// turned off.
TEST(PersistenceTest, RulesAreStoredWithTheDeal) {
    struct Case {
        const char* name;
        Rules rules;
        const char* stored;  // nullptr: no key
    } cases[] = {
        {"strict", Rules{}, nullptr},
        {"standard", Rules{RuleSet::Standard, false, true, true}, "1"},
        {"strict, instant wins", Rules{RuleSet::Strict, true, true, true}, "4"},
        {"standard, every switch turned", Rules{RuleSet::Standard, true, false, false}, "29"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::core::random::injectSeed(3);
        State state = StateBuilder(PointMode::Score, c.rules).build();
        // The deal may end before nine moves, even at once where instant wins are on, so the end
        // is checked before each move.
        for (unsigned move = 0; move < 9 && !state.isTerminal(); ++move)
            state.playRandomMove();
        KeyValueMap map = state.save();
        EXPECT_EQ(map.count("rules"), c.stored ? 1u : 0u);
        EXPECT_EQ(map.size(), c.stored ? 34u : 33u);
        if (c.stored) {
            EXPECT_EQ(map["rules"], c.stored);
        }
        // The match resumes under its own rules, and so does its next deal.
        State loaded;
        ASSERT_TRUE(loaded.load(map));
        EXPECT_EQ(loaded, state);
        EXPECT_EQ(loaded.getRules(), c.rules);
        while (!loaded.isTerminal())
            loaded.playRandomMove();
        // The builder is given no rules here, so they can come only from the finished deal. That
        // deal has to be played to its end first.
        EXPECT_EQ(StateBuilder(PointMode::Score).setLastState(loaded).build().getRules(), c.rules);
    }
}

TEST(PersistenceTest, RulesThatNameNothingSpoilTheDeal) {
    KeyValueMap map = StateBuilder(PointMode::Score).build().save();
    // 2 and 3 contain a bit that no rule uses, and 32 lies above all the used ones. Such a code
    // fails the load rather than falling back to the default rules.
    for (const char* code : {"2", "3", "32", "4294967295"}) {
        SCOPED_TRACE(code);
        map["rules"] = code;
        State loaded;
        EXPECT_FALSE(loaded.load(map));
    }
}

}  // namespace
}  // namespace engine::tarn
