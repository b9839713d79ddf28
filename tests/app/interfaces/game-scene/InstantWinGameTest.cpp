// The real game at a table playing with instant wins: a deal stored as dealt
// whose hand wins at once ends as the table opens it. The winning hand lies
// face up, a line says why, the seats are paid as frozen seats pay, and the
// table opened again shows the same end without paying it twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "GameProcess.h"
#include "NodeDump.h"
#include "app/components/DataKey.h"
#include "app/components/GameData.h"
#include "app/components/PlayerProfile.h"
#include "app/components/Preferences.h"
#include "engine/core/Description.h"
#include "engine/tarn/CardText.h"
#include "engine/tarn/StateBuilder.h"
#include "gx/data/Data.h"

namespace lanterra {
namespace {

using engine::tarn::CardCollection;
using engine::tarn::PlayerRanking;
using engine::tarn::PointMode;
using engine::tarn::State;
using thirteen::testing::findNode;
using thirteen::testing::GameProcess;
using thirteen::testing::GameRun;
using thirteen::testing::readDump;

constexpr long long Stake = 1000;  // the stake of betting index 0
constexpr long long Chips = 100000;

// The winner's hand, the other cards dealt in turn to the other seats.
std::array<CardCollection, 4> dealAround(const char* winning, unsigned winner) {
    const CardCollection hand = engine::tarn::parseCards(winning).cards;
    std::array<CardCollection, 4> hands;
    hands[winner] = hand;
    unsigned next = 0;
    for (unsigned id = 0; id < engine::tarn::Card::kCount; ++id) {
        const engine::tarn::Card card{id};
        if (hand.contains(card))
            continue;
        next = (next + 1) % 4 == winner ? (next + 2) % 4 : (next + 1) % 4;
        hands[next].insert(card);
    }
    return hands;
}

// As the deal was dealt, before anything settled it.
State dealtUnderInstantWins(PointMode mode, const std::array<CardCollection, 4>& hands) {
    State state = engine::tarn::StateBuilder(mode).setCardCollections(hands).build();
    engine::tarn::Rules rules;
    rules.instantWins = true;
    state.setRules(rules);
    return state;
}

void storeMatch(const GameProcess& game, const State& state) {
    Preferences store(game.dataDir() + "/thirteen-save.dx");
    store.initialize();
    gx::set<Data<DataKey::Difficulty>>(1u);
    // A goal of 81: one deal ends no points match, whatever it pays.
    gx::set<Data<DataKey::ScoreGoalIndex>>(3);
    for (unsigned seat = 0; seat < 4; ++seat)
        gx::set<Data<DataKey::Money>>(Chips, seat);
    GameData data;
    data.setThirteenState(state);
    data.setGameMode(state.getPointMode());
    for (unsigned seat = 0; seat < 4; ++seat)
        data.setPlayerProfile(seat, PlayerProfile::AllProfiles[seat]);
    store.saveGame(state.getPointMode(), data);
}

// The cards of a seat that are shown face up.
std::multiset<std::string> faceUpCards(const nlohmann::json& dump, unsigned seat) {
    std::multiset<std::string> cards;
    for (const auto& node : dump["nodes"]) {
        if (node.contains("card") && node.value("visible", false) && node.value("faceUp", false) &&
            node["seat"] == seat)
            cards.insert(node["card"].get<std::string>());
    }
    return cards;
}

std::multiset<std::string> cardTexts(CardCollection cards) {
    std::multiset<std::string> texts;
    for (auto card : engine::getCards<13>(cards))
        texts.insert(engine::getDescription(card));
    return texts;
}

struct Case {
    const char* why;
    const char* hand;
    unsigned winner;
    PointMode mode;
    const char* reason;  // in the interface's first language
};

class InstantWinGameTest : public ::testing::Test {
protected:
    // Checks the table's end: the reason, the winning hand face up.
    void expectShown(const std::string& path, const Case& c, CardCollection hand) {
        const nlohmann::json dump = readDump(path);
        const nlohmann::json* label = findNode(dump, "instantWinLabel");
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->value("visible", false));
        EXPECT_EQ(label->value("text", ""), c.reason);
        EXPECT_EQ(faceUpCards(dump, c.winner), cardTexts(hand));
        const nlohmann::json* next = findNode(dump, "continueButton");
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(next->value("visible", false)) << "the end of the deal follows as usual";
    }
    // What the save holds after the deal: places, chips or points.
    void expectSettled(const Case& c) {
        Preferences store(game_.dataDir() + "/thirteen-save.dx");
        store.initialize();
        const GameData* saved = store.getLastSavedGame(c.mode);
        ASSERT_NE(saved, nullptr);
        const State& state = *saved->getThirteenState();
        ASSERT_TRUE(state.isOver());
        EXPECT_EQ(state.getInstantWinner(), c.winner);
        for (unsigned seat = 0; seat < 4; ++seat) {
            SCOPED_TRACE(seat);
            EXPECT_EQ(state.getRanking(seat),
                      seat == c.winner ? PlayerRanking::FirstFreezing : PlayerRanking::Frozen);
            const long long chips = gx::get<Data<DataKey::Money>>(seat) - Chips;
            if (c.mode == PointMode::Casino) {
                EXPECT_EQ(chips, std::llround(Stake * state.getPoints(seat)));
            } else {
                EXPECT_EQ(chips, 0) << "points move no chips";
                EXPECT_FLOAT_EQ(saved->getTotalPoints()[seat], state.getPoints(seat));
            }
            EXPECT_EQ(state.getPoints(seat) > 0, seat == c.winner);
        }
        EXPECT_EQ(gx::get<Data<DataKey::Wins>>() + gx::get<Data<DataKey::Losses>>(), 1u);
    }

    GameProcess game_;
};

TEST_F(InstantWinGameTest, TheDealEndsAtOnceFaceUpAndResumesAsItEnded) {
    const Case cases[] = {
        {"the user's dragon, for chips", "3s 4c 5d 6h 7s 8c 9d 10h Js Qc Kd Ah 3c", 0,
         PointMode::Casino, "Tới trắng: sảnh rồng"},
        {"a computer's four twos, for points", "2s 2c 2d 2h 3s 4s 5c 6c 7d 8h 9s 10s Js", 2,
         PointMode::Score, "Tới trắng: tứ quý heo"},
        {"a computer's six pairs, for chips", "3s 3c 5d 5h 7s 7c 9d 9h Js Jc Kd Kh 2s", 1,
         PointMode::Casino, "Tới trắng: sáu đôi"},
        {"the user's five consecutive pairs, for points", "3s 3d 4c 4h 5s 5c 6d 6h 7s 7h 9c Jd Ks",
         0, PointMode::Score, "Tới trắng: năm đôi thông"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameProcess fresh;
        std::swap(game_, fresh);
        const auto hands = dealAround(c.hand, c.winner);
        storeMatch(game_, dealtUnderInstantWins(c.mode, hands));
        const char* screen = c.mode == PointMode::Casino ? "table-casino" : "table-score";

        const std::string end = game_.file("end.json");
        const std::string script = game_.file("end.script");
        std::ofstream(script) << "wait-for continueButton 900\nwait 2\ndump " << end << "\n";
        const GameRun run = game_.run({"--fixed-step", "--open", screen, "--script", script});
        ASSERT_EQ(run.status, 0) << run.err;
        expectShown(end, c, hands[c.winner]);
        expectSettled(c);

        // Killed or closed after the end, the table opens on the same end.
        const std::string resumed = game_.file("resumed.json");
        const GameRun again = game_.run(
            {"--fixed-step", "--open", screen, "--frames", "200", "--dump-nodes", resumed});
        ASSERT_EQ(again.status, 0) << again.err;
        expectShown(resumed, c, hands[c.winner]);
        expectSettled(c);
    }
}

}  // namespace
}  // namespace lanterra
