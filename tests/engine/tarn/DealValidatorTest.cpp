/*
 * Checks the validator of saved deals from both sides. One test plays seeded random deals and
 * requires that the saved positions are accepted and load back to the same map. Another takes one
 * accepted position, edits its map in one way per case, and requires a refusal that names the
 * expected key. A saved deal is a map from key to text, so bad spellings can be tried as well as
 * impossible positions. The last test covers the second spelling of flags.
 */
#include <gtest/gtest.h>

#include <functional>

#include "DealFixture.h"
#include "engine/core/Random.h"
#include "engine/tarn/DealValidator.h"

namespace engine::tarn {
namespace {

using testing::cards;
using testing::deal;

// Builds the map key of a per-seat field: seat 2 and "points" give player_2_points.
std::string key(unsigned seat, const char* name) {
    return "player_" + std::to_string(seat) + "_" + name;
}

// Every deal that play reaches, from its first move to its last, passes,
// and loads as the deal that was saved. (Seed 47 in the chips mode ends with
// a frozen seat last and the seat left over third, holding its cards.)
TEST(DealValidatorTest, EveryDealPlayReachesIsAccepted) {
    Rules standard;
    standard.set = RuleSet::Standard;
    standard.outOnTwos = false;
    standard.firstLead3s = false;
    for (const Rules& rules : {Rules{}, standard})
        for (PointMode mode : {PointMode::Casino, PointMode::Score}) {
            // With two rule sets, two modes and two deals per seed, this comes to 800 deals.
            for (std::uint64_t seed = 1; seed <= 100; ++seed) {
                SCOPED_TRACE(::testing::Message() << rules.describe() << " mode "
                                                  << static_cast<int>(mode) << " seed " << seed);
                // Seeding comes before the deal is built, so the seed in a failure trace is enough
                // to replay the same cards and moves.
                core::random::injectSeed(seed);
                State previous = StateBuilder(mode, rules).build();
                State state = previous;
                // The second pass runs on a deal built from the finished first one, so positions
                // that follow an earlier deal are covered too.
                for (int deals = 0; deals < 2; ++deals) {
                    // The check runs before each move, which covers the untouched opening; the
                    // final position is checked after the loop. The cap of 400 keeps a deal that
                    // does not end from hanging the test: it would fail on isOver() below instead.
                    for (int move = 0; !state.isOver() && move < 400; ++move) {
                        const DealVerdict verdict = DealValidator::check(state.save());
                        ASSERT_TRUE(verdict.accepted())
                            << "move " << move << ": " << verdict.describe();
                        // Comparing saved maps tests the round trip: a field that was accepted but
                        // loaded wrongly shows up as a different string.
                        EXPECT_EQ(verdict.state->save(), state.save());
                        state.playRandomMove();
                    }
                    const DealVerdict over = DealValidator::check(state.save());
                    ASSERT_TRUE(over.accepted()) << over.describe();
                    EXPECT_TRUE(over.state->isOver());
                    state = StateBuilder(mode, rules).setLastState(state).build();
                }
            }
        }
}

// A deal in its fourth move: seat `mover` to play, cards on the table.
struct Position {
    KeyValueMap map;
    unsigned mover;
};

// Seat 0 leads 3s 4s 5s and seat 1 passes, which leaves seat 2 to move and seat 0 holding 9h Kd.
// The cards are fixed, so each call gives the same position and the cases below can rely on who
// holds what.
Position midDeal() {
    State state = deal({"3s 4s 5s 9h Kd", "6s 6c 8d Jh", "7c 7d 10s Qs Ah", "3c 4d 9s 2s"}, 0);
    testing::play(state, "3s 4s 5s");
    testing::pass(state);
    return {state.save(), state.getNextPlayerIndex()};
}

struct BadCase {
    const char* why;
    std::function<void(Position&)> edit;
    std::string key;
    const char* reason;  // part of the refusal
};

// A verdict names a single key, so an edit must not trip some other rule first. The hand of
// fourteen uses cards that no other seat or the table holds, leaving its size as the fault, and
// nobody holds 3h or 8s. Where a seat is given a place, its hand is usually emptied and its passed
// flags set as well; with the place alone the refusal falls on "passed", as two of the cases show.
TEST(DealValidatorTest, DealsNoPlayCouldReachAreRefusedByKey) {
    const auto set = [](std::string k, std::string v) {
        // Captures by value, because the edit runs after the arguments of this call are gone.
        return [k, v](Position& p) { p.map[k] = v; };
    };
    // midDeal() gives the same mover each time, so this key also fits the fresh position built for
    // each case.
    const std::string mover = key(midDeal().mover, "collection");
    // Some numbers sit just past a limit: 4503599627370496 is 2^52, the first bit above the 52
    // cards, and 18446744073709551616 is 2^64, the first value too big for a 64-bit mask.
    // 4294967295 is 2^32 - 1, the largest 32-bit unsigned value, which is no seat and no rule set.
    const BadCase cases[] = {
        {"the seat to move holds no cards and has not finished",
         [](Position& p) { p.map[key(p.mover, "collection")] = "0"; }, mover, "is empty"},
        {"every hand empty",
         [](Position& p) {
             // With all hands empty the refusal names seat 0, the lowest seat, and not the mover.
             for (unsigned seat = 0; seat < 4; ++seat)
                 p.map[key(seat, "collection")] = "0";
         },
         key(0, "collection"), "is empty"},
        {"a card bit outside the deck", set(key(1, "collection"), "4503599627370496"),
         key(1, "collection"), "inside the 52-card deck"},
        {"a mask past 64 bits", set(key(1, "collection"), "18446744073709551616"),
         key(1, "collection"), "card mask"},
        {"thirteen cards on the table beside an unfinished empty seat",
         [](Position& p) {
             p.map["winning_collection"] = p.map[key(2, "collection")];
             p.map[key(2, "collection")] = "0";
         },
         key(2, "collection"), "is empty"},
        {"a table card also in a hand", set("winning_collection", std::to_string(cards("Kd").mask)),
         "winning_collection", "seat 0 holds too"},
        {"a card in two hands", set(key(3, "collection"), std::to_string(cards("6s 4d").mask)),
         key(3, "collection"), "seat 1 holds too"},
        {"a hand of fourteen cards",
         set(key(0, "collection"), std::to_string(cards("9h Kd 3h 4h 5h 6h 7h 8h 10h Jd Qd Qh "
                                                        "Kh 3d")
                                                      .mask)),
         key(0, "collection"), "at most 13"},
        {"a non-combination on the table",
         set("winning_collection", std::to_string(cards("3h 8s").mask)), "winning_collection",
         "not a combination"},
        {"a non-combination as the last play",
         set("last_collection", std::to_string(cards("3h 8s").mask)), "last_collection",
         "not a combination"},
        {"three seats placed with the deal not over",
         [](Position& p) {
             // Places 1, 2 and 3 are all taken, so seat 0 is the last one left and cannot still be
             // unplaced; the refusal names its ranking.
             for (unsigned seat : {1u, 2u, 3u}) {
                 p.map[key(seat, "ranking")] = std::to_string(seat);
                 p.map[key(seat, "collection")] = "0";
                 p.map[key(seat, "passed")] = p.map[key(seat, "passed_bomb")] = "1";
             }
             p.map["next_player_index"] = "0";
         },
         key(0, "ranking"), "the other three seats are placed"},
        {"a place given twice",
         [](Position& p) {
             // Seats 1 and 3 both claim place 1, and the later of the two is the one refused.
             for (unsigned seat : {1u, 3u}) {
                 p.map[key(seat, "ranking")] = "1";
                 p.map[key(seat, "collection")] = "0";
                 p.map[key(seat, "passed")] = p.map[key(seat, "passed_bomb")] = "1";
             }
         },
         key(3, "ranking"), "a second time"},
        {"second place with nobody first",
         [](Position& p) {
             p.map[key(3, "ranking")] = "2";
             p.map[key(3, "collection")] = "0";
             p.map[key(3, "passed")] = p.map[key(3, "passed_bomb")] = "1";
         },
         key(3, "ranking"), "no seat has place 1"},
        {"a finished seat that is still in the round", set(key(0, "ranking"), "1"),
         key(0, "passed"), "has finished"},
        {"a frozen seat that played", set(key(3, "ranking"), "6"), key(3, "passed"),
         "has finished"},
        {"a result past the known ones", set(key(2, "ranking"), "9"), key(2, "ranking"), "0 to 7"},
        {"NaN points", set(key(2, "points"), "nan"), key(2, "points"), "finite"},
        {"points past the float range", set(key(2, "points"), "1e400"), key(2, "points"), "finite"},
        {"infinite chop points", set("accumulated_points", "inf"), "accumulated_points", "finite"},
        {"a hexadecimal seat", set("next_player_index", "0x1"), "next_player_index", "'0x1'"},
        {"a fractional seat", set("next_player_index", "1.5"), "next_player_index", "'1.5'"},
        {"true as a seat", set("next_player_index", "true"), "next_player_index", "'true'"},
        {"a negative seat", set("winning_player_index", "-1"), "winning_player_index", "'-1'"},
        {"a seat past the table", set("beaten_player_index", "4"), "beaten_player_index", "'4'"},
        {"a flag of 2", set(key(1, "passed"), "2"), key(1, "passed"), "0 or 1"},
        {"a third scoring mode", set("point_mode", "2"), "point_mode", "0 or 1"},
        {"rules that do not exist", set("rules", "4294967295"), "rules", "names no rules"},
        {"rules written as a word", set("rules", "standard"), "rules", "names no rules"},
        {"a missing key", [](Position& p) { p.map.erase(key(0, "points")); }, key(0, "points"),
         "is missing"},
        {"a seat to move that has finished",
         [](Position& p) {
             // Seat 3 is made a consistent finished seat, so what is left to refuse is the turn
             // pointing at it.
             p.map["next_player_index"] = "3";
             p.map[key(3, "ranking")] = "1";
             p.map[key(3, "collection")] = "0";
             p.map[key(3, "passed")] = p.map[key(3, "passed_bomb")] = "1";
         },
         "next_player_index", "has finished"},
        {"an opening the seat to move does not hold",
         set("required_collection", std::to_string(cards("3s").mask)), "required_collection",
         "does not hold"},
        {"a combination on the table with no owner", set("winning_player_index", "4294967295"),
         "winning_player_index", "names no seat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Position position = midDeal();
        // The unedited position has to be accepted first; otherwise a refusal could come from the
        // position itself and not from the edit.
        ASSERT_TRUE(DealValidator::check(position.map).accepted());
        c.edit(position);
        const DealVerdict verdict = DealValidator::check(position.map);
        ASSERT_FALSE(verdict.accepted());
        EXPECT_EQ(verdict.key, c.key) << verdict.describe();
        EXPECT_NE(verdict.reason.find(c.reason), std::string::npos) << verdict.describe();
        // rfind with start 0 can match only at the beginning, so the message has to open with the
        // quoted key.
        EXPECT_EQ(verdict.describe().rfind("'" + c.key + "' ", 0), 0u);
    }
}

TEST(DealValidatorTest, FlagsMayBeWrittenAsWords) {
    // Seat 1 really has passed, so "true" respells its flag without changing the position. The
    // same word is refused above as a seat index.
    Position position = midDeal();
    position.map[key(1, "passed")] = "true";
    position.map[key(2, "should_compensate")] = "false";
    const DealVerdict verdict = DealValidator::check(position.map);
    ASSERT_TRUE(verdict.accepted()) << verdict.describe();
    EXPECT_TRUE(verdict.state->isPassed(1));
}

}  // namespace
}  // namespace engine::tarn
