/*
 * Checks that a State survives being stored as JSON text and loaded again, and that the malformed
 * texts tried here all end in one common error. Two of those texts are valid ones with a single
 * key altered, so that key alone causes the refusal.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/tarn/StateBuilder.h"
#include "gx/data/StateTraits.h"

namespace gx {
namespace {

using engine::tarn::PointMode;
using engine::tarn::State;
using engine::tarn::StateBuilder;
using Traits = DataTraits<State>;

TEST(StateTraitsTest, ADealSurvivesItsText) {
    const State deal = StateBuilder(PointMode::Casino).build();
    const std::string text = Traits::store(deal);
    const auto json = nlohmann::json::parse(text);
    EXPECT_EQ(json.size(), 33u);
    // Even a numeric field is stored as a JSON text, "1" and not 1; the numberValue row below
    // breaks exactly this rule.
    EXPECT_EQ(json.at("point_mode"), "1");
    EXPECT_EQ(text.find(' '), std::string::npos);
    // Equality is judged through save(), so a field that save() left out would go unnoticed.
    EXPECT_EQ(Traits::load(text).save(), deal.save());
}

TEST(StateTraitsTest, BadTextsAreInvalidJson) {
    auto withoutSeatZero =
        nlohmann::json::parse(Traits::store(StateBuilder(PointMode::Score).build()));
    withoutSeatZero.erase("player_0_collection");
    auto numberValue = nlohmann::json::parse(Traits::store(StateBuilder(PointMode::Score).build()));
    numberValue["point_mode"] = 1;
    struct Bad {
        const char* why;
        std::string text;
    };
    const Bad rows[] = {
        {"empty", ""},
        {"not JSON", "{state"},
        {"an array, not an object", "[]"},
        {"empty object lacks every key", "{}"},
        {"a value that is no text", numberValue.dump()},
        {"seat 0's hand is missing", withoutSeatZero.dump()},
    };
    for (const Bad& row : rows) {
        SCOPED_TRACE(row.why);
        try {
            Traits::load(row.text);
            // This records a failure without leaving the test, so the remaining rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "invalid_json");
        }
    }
}

}  // namespace
}  // namespace gx
