/*
 * Tests the stored form of a finished deal at three levels. fromSteps() makes a record only from a
 * complete run of states, fromJson() refuses data of the wrong shape with a reason, and
 * isConsistent() replays the moves and compares the ending with the stored places and points. A
 * record can therefore be read without error and still be found inconsistent, which is why the two
 * kinds of bad data have separate tests.
 */
#include <gtest/gtest.h>

#include "app/components/DealRecord.h"
#include "tests/app/components/PlayedDeal.h"

namespace lanterra {
namespace {

using engine::tarn::PointMode;
using engine::tarn::Rules;
using engine::tarn::RuleSet;
using nlohmann::json;

// Deals of both modes and rule sets, played through, stored and read back,
// replay through the rules to the places and points they ended with.
TEST(DealRecordTest, StoredDealsReplayToTheirEnding) {
    struct Case {
        unsigned long long seed;
        PointMode mode;
        Rules rules;
    };
    const Case rows[] = {
        {1, PointMode::Casino, {}},
        {2, PointMode::Score, {}},
        {3, PointMode::Casino, {RuleSet::Standard, true, false, false}},
        {4, PointMode::Score, {RuleSet::Standard, false, true, true}},
        {5, PointMode::Casino, {RuleSet::Strict, true, true, false}},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.seed);
        const auto steps = testing::playedSteps(row.seed, row.mode, row.rules);
        const DealRecord played = testing::playedRecord(row.seed, 77, row.mode, row.rules);
        // The steps include the state before the first move, so n states are joined by n - 1
        // moves.
        EXPECT_EQ(played.getMoves().size(), steps.size() - 1);
        std::string error = "junk";
        // Goes through text rather than handing over the JSON object, so points and large card
        // numbers must also survive being printed and parsed.
        const auto stored = DealRecord::fromJson(json::parse(played.toJson().dump()), error);
        ASSERT_TRUE(stored) << error;
        EXPECT_EQ(stored->toJson(), played.toJson());
        EXPECT_TRUE(stored->isConsistent(error)) << error;
        const auto replayed = stored->replay(error);
        // The replay must give every state on the way, not just the ending, so a difference is
        // reported at the step where it first shows. The sizes are asserted first because the loop
        // indexes both lists.
        ASSERT_EQ(replayed.size(), steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i)
            EXPECT_EQ(replayed[i], steps[i]) << "step " << i;
    }
}

TEST(DealRecordTest, StepsThatAreNoFinishedDealMakeNoRecord) {
    const auto steps = testing::playedSteps(6);
    // The first two states only, so the deal is not over at its last step.
    const std::vector<const engine::tarn::State*> unfinished{&steps[0], &steps[1]};
    // This one does reach the end, but begins after the first move, so the starting hands are
    // missing.
    const std::vector<const engine::tarn::State*> restored{&steps[1], &steps.back()};
    EXPECT_FALSE(DealRecord::fromSteps({}, 0));
    EXPECT_FALSE(DealRecord::fromSteps(unfinished, 0));
    EXPECT_FALSE(DealRecord::fromSteps(restored, 0));
}

// A record whose moves or ending the rules do not bear out is caught.
TEST(DealRecordTest, RecordsTheRulesDoNotBearOutAreNotConsistent) {
    const json good = testing::playedRecord(7).toJson();
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        const char* message;
    };
    // Each change leaves the record well formed, so fromJson() still accepts it and only the
    // replay can find the contradiction.
    const Case rows[] = {
        {"points changed", [](json& j) { j["points"][0] = j["points"][0].get<float>() + 1; },
         "seat 0 ends otherwise than stored"},
        {"places swapped", [](json& j) { std::swap(j["places"][0], j["places"][1]); },
         "ends otherwise than stored"},
        {"a move by the wrong seat",
         [](json& j) { j["moves"][0][0] = (j["moves"][0][0].get<unsigned>() + 1) % 4; },
         "move 1 is not the turn of seat"},
        {"a card the seat does not hold",
         [](json& j) {
             const auto seat = j["moves"][0][0].get<unsigned>();
             const auto other = j["hands"][(seat + 1) % 4].get<std::uint64_t>();
             // Keeps only the lowest set bit, which is one card of the next seat's hand: for 12,
             // binary 1100, the result is 4, binary 0100. No card is in two hands, so the moving
             // seat cannot hold it.
             j["moves"][0][1] = other & (~other + 1);
         },
         "move 1 is not a legal move of seat"},
        {"the last move missing", [](json& j) { j["moves"].erase(j["moves"].size() - 1); },
         "not over after its last move"},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.what);
        // Every row starts from a fresh copy of the good record, so its change is the only thing
        // wrong with it.
        json changed = good;
        row.change(changed);
        std::string error;
        const auto record = DealRecord::fromJson(changed, error);
        ASSERT_TRUE(record) << error;
        EXPECT_FALSE(record->isConsistent(error));
        // Searches for a part of the message, since some rows leave out the seat number, which
        // depends on the deal.
        EXPECT_NE(error.find(row.message), std::string::npos) << error;
    }
}

TEST(DealRecordTest, WhatIsNoRecordIsRefusedWithTheReason) {
    const json good = testing::playedRecord(8).toJson();
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        const char* message;
    };
    // Most rows break one field and expect the message to name it. The hand 7 has three bits set
    // and so three cards, while 8191 has thirteen and would have the right count, so that row
    // fails only because it is text. Copying hand 0 into hand 3 keeps thirteen cards but makes the
    // two overlap. The opening row borrows the next seat's whole hand, of which the leader holds
    // nothing.
    const Case rows[] = {
        {"not an object", [](json& j) { j = json::array(); }, "not a JSON object"},
        {"no mode", [](json& j) { j.erase("mode"); }, "\"mode\" is missing"},
        {"a third mode", [](json& j) { j["mode"] = 2; }, "\"mode\" is missing or not"},
        {"unknown rules", [](json& j) { j["rules"] = 0xFFFF; }, "rules this game does not know"},
        {"a fifth seat leads", [](json& j) { j["first"] = 4; }, "\"first\""},
        {"a negative time", [](json& j) { j["time"] = -1; }, "\"time\""},
        {"three hands", [](json& j) { j["hands"].erase(3); }, "\"hands\" is missing or not a list"},
        {"a short hand", [](json& j) { j["hands"][2] = 7; }, "hand 2 is not thirteen cards"},
        {"a hand as text", [](json& j) { j["hands"][1] = "8191"; }, "hand 1 is not thirteen"},
        {"two hands alike", [](json& j) { j["hands"][3] = j["hands"][0]; }, "hand 3 shares cards"},
        {"an opening the leader lacks",
         [](json& j) { j["opening"] = j["hands"][(j["first"].get<unsigned>() + 1) % 4]; },
         "\"opening\" holds cards"},
        {"moves not a list", [](json& j) { j["moves"] = 3; }, "\"moves\" is missing"},
        {"a move without cards", [](json& j) { j["moves"][0] = json::array({1}); },
         "move 1 is not [seat, cards]"},
        {"a move by seat 9", [](json& j) { j["moves"][0][0] = 9; }, "move 1 has no seat 0 to 3"},
        {"a place of 8", [](json& j) { j["places"][2] = 8; }, "seat 2 has no place"},
        {"points as text", [](json& j) { j["points"][1] = "5"; }, "seat 1 has no place or no"},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.what);
        json changed = good;
        row.change(changed);
        std::string error;
        // Unlike in the consistency test above, the record must be refused on reading, before any
        // replay.
        EXPECT_FALSE(DealRecord::fromJson(changed, error));
        EXPECT_NE(error.find(row.message), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace lanterra
