// The real game at its table: whole deals played by the autoplayer and by a
// script, a kill in the middle of a deal, the end of a points match and
// running out of chips, each checked against what the save file holds.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <thread>

#include "GameProcess.h"
#include "NodeDump.h"
#include "ScreenPixels.h"
#include "app/components/DataKey.h"
#include "app/components/GameData.h"
#include "app/components/Money.h"
#include "app/components/Preferences.h"
#include "engine/core/Description.h"
#include "engine/tarn/CardText.h"
#include "engine/tarn/StateBuilder.h"
#include "gx/data/Data.h"
#include "platform/core/base/AutoreleasePool.h"
#include "platform/core/base/RefPtr.h"
#include "platform/render/Image.h"

namespace lanterra {
namespace {

using engine::tarn::CardCollection;
using engine::tarn::PointMode;
using engine::tarn::State;
using thirteen::testing::findNode;
using thirteen::testing::GameProcess;
using thirteen::testing::GameRun;
using thirteen::testing::readDump;

constexpr long long Stake = 1000;  // the stake of betting index 0

// The save file of a game's data folder, opened as the game opens it.
class Save {
public:
    explicit Save(const GameProcess& game)
        : store_(std::make_unique<Preferences>(game.dataDir() + "/thirteen-save.dx")) {
        store_->initialize();
    }
    long long money(unsigned seat = 0) const { return gx::get<Data<DataKey::Money>>(seat); }
    unsigned results() const {
        return gx::get<Data<DataKey::Wins>>() + gx::get<Data<DataKey::Losses>>();
    }
    const GameData* game(PointMode mode) const { return store_->getLastSavedGame(mode); }
    Preferences& store() { return *store_; }

private:
    std::unique_ptr<Preferences> store_;
};

// The cards each seat shows in its own corner of the table.
std::map<unsigned, std::multiset<std::string>> shownCards(const nlohmann::json& dump) {
    std::map<unsigned, std::multiset<std::string>> cards;
    for (const auto& node : dump["nodes"]) {
        if (!node.contains("card") || !node.value("visible", false) || !node.contains("seat"))
            continue;
        const std::string path = node.value("path", "");
        if (path.find("Player/") == std::string::npos)
            continue;
        cards[node["seat"].get<unsigned>()].insert(node["card"].get<std::string>());
    }
    return cards;
}

std::multiset<std::string> cardTexts(CardCollection cards) {
    std::multiset<std::string> texts;
    for (auto card : engine::getCards<13>(cards))
        texts.insert(engine::getDescription(card));
    return texts;
}

// Four hands in the game's card text, seat 0 first.
std::array<CardCollection, 4> parseHands(const std::array<const char*, 4>& texts) {
    std::array<CardCollection, 4> hands;
    for (unsigned seat = 0; seat < 4; ++seat)
        hands[seat] = engine::tarn::parseCards(texts[seat]).cards;
    return hands;
}

// The user holds a twelve-card run of spades, which no other seat can beat,
// and the three of hearts; the other seats hold one suit's run each.
std::array<CardCollection, 4> spadeRunDeal() {
    return parseHands({
        "3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks As 3h",
        "3c 4d 5d 6d 7d 8d 9d 10d Jd Qd Kd Ad 2c",
        "3d 4h 5h 6h 7h 8h 9h 10h Jh Qh Kh Ah 2d",
        "4c 5c 6c 7c 8c 9c 10c Jc Qc Kc Ac 2s 2h",
    });
}

bool isShown(const nlohmann::json& dump, const std::string& name) {
    const nlohmann::json* node = findNode(dump, name);
    return node != nullptr && node->value("visible", false);
}

// The counter of cards left beside a computer seat.
std::string counterOf(const nlohmann::json& dump, const std::string& seat) {
    for (const auto& node : dump["nodes"]) {
        const std::string path = node.value("path", "");
        if (path.find("/" + seat + "/") != std::string::npos &&
            node.value("name", "") == "counterLabel")
            return node.value("text", "");
    }
    return "";
}

const char* const ComputerSeats[] = {"BottomPlayer", "RightPlayer", "TopPlayer", "LeftPlayer"};

GameData savedMatch(const State& state, const std::array<float, 4>& totals);

class TableGameTest : public ::testing::Test {
protected:
    // Quick computer seats, so that a deal takes seconds.
    void prepare(const std::function<void(Save&)>& more = {}) {
        Save save(game_);
        gx::set<Data<DataKey::Difficulty>>(1u);
        if (more)
            more(save);
    }
    // Deals the written hands as the saved match of the mode and prepares the game.
    State saveWrittenDeal(const std::array<CardCollection, 4>& hands,
                          PointMode mode = PointMode::Casino) {
        const State state = engine::tarn::StateBuilder(mode).setCardCollections(hands).build();
        prepare([&](Save& save) { save.store().saveGame(mode, savedMatch(state, {})); });
        return state;
    }
    GameRun play(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "--fixed-step");
        return game_.run(arguments);
    }
    // Checks the table against the deal the save file holds.
    void expectTableShows(const nlohmann::json& dump, const State& state) {
        const auto shown = shownCards(dump);
        for (unsigned seat = 0; seat < 4; ++seat) {
            SCOPED_TRACE(seat);
            const CardCollection hand = state.getCollection(seat);
            if (seat == 0 || state.isFinished(seat)) {
                const auto found = shown.find(seat);
                EXPECT_EQ(found == shown.end() ? std::multiset<std::string>{} : found->second,
                          cardTexts(hand));
            } else {
                EXPECT_EQ(counterOf(dump, ComputerSeats[seat]), std::to_string(hand.size()));
            }
        }
    }

    GameProcess game_;
};

TEST_F(TableGameTest, AutoplayedDealsSettleOnceInBothModes) {
    struct Case {
        const char* screen;
        PointMode mode;
    };
    const Case cases[] = {{"table-casino-new", PointMode::Casino},
                          {"table-score-new", PointMode::Score}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        GameProcess fresh;
        std::swap(game_, fresh);
        prepare();
        const std::string dump = game_.file("dump.json");
        const GameRun run =
            play({"--open", c.screen, "--autoplay", "1", "--deals", "1", "--dump-nodes", dump});
        ASSERT_EQ(run.status, 0) << run.err;
        Save save(game_);
        EXPECT_EQ(save.results(), 1u) << "one deal, one result";
        const GameData* saved = save.game(c.mode);
        ASSERT_NE(saved, nullptr);
        const State& state = *saved->getThirteenState();
        EXPECT_TRUE(state.isOver());
        if (c.mode == PointMode::Casino) {
            EXPECT_EQ(save.money() - UserStartingMoney, std::llround(Stake * state.getPoints(0)));
        } else {
            EXPECT_EQ(save.money(), UserStartingMoney) << "points move no chips";
            for (unsigned seat = 0; seat < 4; ++seat)
                EXPECT_FLOAT_EQ(saved->getTotalPoints()[seat], state.getPoints(seat)) << seat;
        }
        expectTableShows(readDump(dump), state);
    }
}

TEST_F(TableGameTest, AKilledGameResumesItsDealAndPaysItOnce) {
    // Wall-clock moments after the deal's first save at which the game is
    // killed in its first deal. They count from the save, not from the
    // start: a loaded machine may take seconds to reach the table.
    const int killAfterMilliseconds[] = {0, 3500};
    for (int wait : killAfterMilliseconds) {
        SCOPED_TRACE(wait);
        GameProcess fresh;
        std::swap(game_, fresh);
        prepare();
        const int pid =
            game_.start({"--fixed-step", "--open", "table-casino-new", "--autoplay", "1"});
        ASSERT_GT(pid, 0);
        const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (Save(game_).game(PointMode::Casino) == nullptr &&
               std::chrono::steady_clock::now() < patience)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        ::kill(pid, SIGKILL);
        GameProcess::wait(pid);

        std::unique_ptr<State> before;
        long long moneyBefore = 0;
        unsigned resultsBefore = 0;
        {
            Save save(game_);
            const GameData* saved = save.game(PointMode::Casino);
            ASSERT_NE(saved, nullptr) << "the deal is saved from its first event";
            before = std::make_unique<State>(*saved->getThirteenState());
            moneyBefore = save.money();
            resultsBefore = save.results();
        }
        ASSERT_FALSE(before->isOver());
        EXPECT_EQ(resultsBefore, 0u);

        const std::string dump = game_.file("resumed.json");
        const GameRun resumed =
            play({"--open", "table-casino", "--frames", "3", "--dump-nodes", dump});
        ASSERT_EQ(resumed.status, 0) << resumed.err;
        expectTableShows(readDump(dump), *before);
        {
            Save save(game_);
            const GameData* saved = save.game(PointMode::Casino);
            ASSERT_NE(saved, nullptr);
            EXPECT_EQ(*saved->getThirteenState(), *before) << "same hands, same seat to play";
            EXPECT_EQ(save.money(), moneyBefore);
        }

        const GameRun finished =
            play({"--open", "table-casino", "--autoplay", "1", "--deals", "1"});
        ASSERT_EQ(finished.status, 0) << finished.err;
        Save save(game_);
        EXPECT_EQ(save.results(), 1u);
        const State& end = *save.game(PointMode::Casino)->getThirteenState();
        ASSERT_TRUE(end.isOver());
        EXPECT_EQ(save.money() - UserStartingMoney, std::llround(Stake * end.getPoints(0)));
    }
}

// Leaving the table and coming back in the same run: the second table's
// computer seats must move, or the deal never ends and the run is stopped.
TEST_F(TableGameTest, TheTableOpensAgainInTheSameRunAndPlaysOn) {
    constexpr const char* CloseReward =
        "wait-for home 600\nwait-for rewardClaimButton 600\ntap-node rewardClaimButton\nwait 20\n"
        "tap-node rewardCloseButton\nwait 30\n";
    struct Case {
        const char* why;
        const char* screen;
        std::string steps;
    };
    const Case cases[] = {
        {"table, home, table resumed", "table-score-new",
         std::string("wait 150\ntap-node backButton\n") + CloseReward +
             "tap-node playScoreButton\nwait 30\ntap-node leftButton\n"},
        {"table, home, a new table", "table-score-new",
         std::string("wait 150\ntap-node backButton\n") + CloseReward +
             "tap-node playScoreButton\nwait 30\ntap-node rightButton\nwait 40\n"
             "tap-node playButton\n"},
        {"the stake dialog opens a new table over the running one", "table-casino-new",
         "wait 150\ntap-node bettingButton\nwait-for bettingDialog 120\nwait 30\n"
         // The dialog's own play button (the seat has one of that name too).
         "tap 240 67\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameProcess fresh;
        std::swap(game_, fresh);
        prepare();
        const std::string script = game_.file("again.script");
        std::ofstream(script) << c.steps;
        const int pid = game_.start({"--fixed-step", "--open", c.screen, "--autoplay", "1",
                                     "--deals", "1", "--script", script});
        ASSERT_GT(pid, 0);
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(150);
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                FAIL() << "the second table never finished a deal";
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
}

// A deal that is over, as the save holds it after its last event.
State finishedDeal(PointMode mode) {
    State state = engine::tarn::StateBuilder(mode).build();
    while (!state.isOver())
        state.playRandomMove();
    return state;
}

GameData savedMatch(const State& state, const std::array<float, 4>& totals) {
    GameData data;
    data.setThirteenState(state);
    data.setGameMode(state.getPointMode());
    data.setTotalPoints(totals);
    for (unsigned seat = 0; seat < 4; ++seat)
        data.setPlayerProfile(seat, PlayerProfile::AllProfiles[seat]);
    return data;
}

constexpr long long UserChips = 1'000'000;  // never short of the stake

// Each hand of `later` is what the same seat held in `earlier` or part of it.
bool continuesFrom(const State& later, const State& earlier) {
    for (unsigned seat = 0; seat < 4; ++seat) {
        const CardCollection before = earlier.getCollection(seat);
        if ((later.getCollection(seat) & before) != later.getCollection(seat))
            return false;
    }
    return true;
}

// The chips a deal has moved to or from a seat so far.
long long settledChips(PointMode mode, const State& state, unsigned seat) {
    return mode == PointMode::Casino ? std::llround(Stake * state.getPoints(seat)) : 0;
}

// A deal a few moves from its end, reached by random moves.
State nearTheEnd(PointMode mode, std::mt19937& random) {
    State state = engine::tarn::StateBuilder(mode).build();
    for (;;) {
        unsigned left = 0;
        for (unsigned seat = 0; seat < 4; ++seat)
            left += state.getCollection(seat).size();
        if (left <= 4 + random() % 5 || state.isOver())
            break;
        state.playRandomMove();
    }
    return state.isOver() ? nearTheEnd(mode, random) : state;
}

// The probe's loop, bounded: the real game is killed at random moments over
// many moves in both modes, and restarted. After every kill the save reads,
// the stored deal continues the one stored before (the game resumed it at
// its stored turn), and every seat's chips and the user's results are
// exactly what the stored deal has settled on top of what the deals before
// it settled: no settlement is counted twice or lost. To see many deals end
// in a few seconds, the test stores deals near their end; every other
// finished deal is followed by the game's own next one.
TEST_F(TableGameTest, RandomKillsNeverPayASettlementTwiceOrLoseOne) {
    using Clock = std::chrono::steady_clock;
    struct Case {
        const char* screen;
        PointMode mode;
        unsigned seed;
    };
    const Case cases[] = {{"table-casino", PointMode::Casino, 21},
                          {"table-score", PointMode::Score, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        GameProcess fresh;
        std::swap(game_, fresh);
        prepare([](Save&) {
            for (unsigned seat = 0; seat < 4; ++seat)
                gx::set<Data<DataKey::Money>>(seat == 0 ? UserChips : 50000LL, seat);
            // A goal no match reaches here: no final score, no stars.
            gx::set<Data<DataKey::ScoreGoalIndex>>(11);
        });
        std::mt19937 random(c.seed);
        std::uniform_int_distribution<int> killAfter(300, 3000);
        // What the deals before the stored one settled: every seat's chips
        // and the user's results.
        std::array<std::optional<long long>, 4> base;
        unsigned resultsBase = 0;
        std::array<long long, 4> seen{};
        std::unique_ptr<State> last;
        bool followed = true;  // the stored deal is the game's own next deal
        int kills = 0;
        int dealsFinished = 0;
        // Long enough for a few kills and finished deals; a loaded machine
        // finishes fewer deals a second, so the bound is generous.
        const auto start = Clock::now();
        const auto enough = [&] {
            const auto spent = Clock::now() - start;
            return spent > std::chrono::seconds(90) ||
                   (spent > std::chrono::seconds(8) && kills >= 3 && dealsFinished >= 2);
        };
        for (int run = 0; !enough(); ++run) {
            SCOPED_TRACE(run);
            if (!last || (last->isOver() && !followed) || (!last->isOver() && followed)) {
                Save save(game_);
                last = std::make_unique<State>(nearTheEnd(c.mode, random));
                save.store().saveGame(c.mode, savedMatch(*last, {}));
                // What the stored deal settled before it was stored counts as paid.
                for (unsigned seat = 0; seat < 4; ++seat)
                    base[seat] = save.money(seat) - settledChips(c.mode, *last, seat);
                resultsBase = save.results() - (last->isFinished(0) ? 1u : 0u);
                followed = false;
            } else if (last->isOver()) {
                followed = true;
            }
            // A finished deal counts as the run's first: the next one is played.
            const int pid = game_.start({"--fixed-step", "--open", c.screen, "--autoplay", "1",
                                         "--deals", last->isOver() ? "2" : "1"});
            ASSERT_GT(pid, 0);
            // Every third run is left to its end, so deals finish however
            // slowly a loaded machine starts the game.
            const bool spared = run % 3 == 2;
            const auto until = Clock::now() + std::chrono::milliseconds(killAfter(random));
            int status = 0;
            bool exited = false;
            while ((spared || Clock::now() < until) &&
                   !(exited = ::waitpid(pid, &status, WNOHANG) == pid))
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (exited) {
                ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            } else {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                ++kills;
            }

            Save save(game_);
            ASSERT_FALSE(save.store().isSaveUnreadable());
            const GameData* saved = save.game(c.mode);
            ASSERT_NE(saved, nullptr) << "the stored deal was lost";
            const State& state = *saved->getThirteenState();
            if (!(state == *last) && !continuesFrom(state, *last)) {
                ASSERT_TRUE(last->isOver()) << "a deal was left before its end";
                resultsBase += 1;
                for (unsigned seat = 0; seat < 4; ++seat) {
                    base[seat] = seen[seat];
                    // A computer seat out of chips is replaced, with fresh chips.
                    if (c.mode == PointMode::Casino && seat != 0 && seen[seat] <= 0)
                        base[seat].reset();
                }
            }
            for (unsigned seat = 0; seat < 4; ++seat) {
                SCOPED_TRACE(seat);
                const long long settled = settledChips(c.mode, state, seat);
                seen[seat] = save.money(seat);
                if (!base[seat])
                    base[seat] = seen[seat] - settled;
                EXPECT_EQ(seen[seat], *base[seat] + settled);
            }
            EXPECT_EQ(save.results(), resultsBase + (state.isFinished(0) ? 1u : 0u));
            EXPECT_EQ(gx::get<Data<DataKey::Stars>>(), 0);
            dealsFinished += state.isOver() && !last->isOver() ? 1 : 0;
            last = std::make_unique<State>(state);
            if (HasFailure())
                return;
        }
        EXPECT_GE(kills, 3);
        EXPECT_GE(dealsFinished, 2);
        // The game opens the stored deal at its stored turn.
        const std::string dump = game_.file("resumed.json");
        const GameRun resumed = play({"--open", c.screen, "--frames", "3", "--dump-nodes", dump});
        ASSERT_EQ(resumed.status, 0) << resumed.err;
        expectTableShows(readDump(dump), *last);
        std::printf("%s: %d kills, %d deals finished\n", c.screen, kills, dealsFinished);
    }
}

TEST_F(TableGameTest, RunningOutOfChipsOffersOnlyTheWayHome) {
    struct Case {
        long long money;
        bool gameOver;
        long long stored;
    };
    const Case cases[] = {
        {500, true, 500},
        {Stake, false, Stake},  // exactly the stake still plays on
        {-300, true, 0},        // a debt reads as no chips at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        GameProcess fresh;
        std::swap(game_, fresh);
        const State state = finishedDeal(PointMode::Casino);
        prepare([&](Save& save) {
            save.store().saveGame(PointMode::Casino, savedMatch(state, {}));
            gx::set<Data<DataKey::Money>>(c.money, 0u);
        });
        const std::string dump = game_.file("end.json");
        // The buttons come 1.5 and 2 seconds after the end.
        const GameRun run =
            play({"--open", "table-casino", "--frames", "200", "--dump-nodes", dump});
        ASSERT_EQ(run.status, 0) << run.err;
        const auto nodes = readDump(dump);
        EXPECT_EQ(isShown(nodes, "gameOverButton"), c.gameOver);
        EXPECT_EQ(isShown(nodes, "gameOverSprite"), c.gameOver);
        EXPECT_EQ(isShown(nodes, "continueButton"), !c.gameOver);
        const auto ranking = state.getRanking(0);
        const bool won = ranking == engine::tarn::PlayerRanking::First ||
                         ranking == engine::tarn::PlayerRanking::FirstFreezing;
        EXPECT_EQ(isShown(nodes, "luckyStarButton"), !c.gameOver && won);
        // The chips to play on are offered at the table.
        EXPECT_EQ(nodes["dialogs"],
                  c.gameOver ? nlohmann::json::array({"MoneyDialog"}) : nlohmann::json::array());
        EXPECT_EQ(Save(game_).money(), c.stored);
    }
}

TEST_F(TableGameTest, ReachingTheGoalOpensTheFinalScore) {
    const State state = finishedDeal(PointMode::Score);
    std::array<float, 4> totals{};
    for (unsigned seat = 0; seat < 4; ++seat)
        totals[seat] = state.getPoints(seat);
    // Seat 2 reached the goal of 21 with this deal, even one that cost it
    // points (a freeze or a chopped two).
    totals[2] = std::max(totals[2], 0.0f) + 21;
    prepare([&](Save& save) {
        save.store().saveGame(PointMode::Score, savedMatch(state, totals));
        gx::set<Data<DataKey::ScoreGoalIndex>>(0);
    });
    const std::string early = game_.file("early.json");
    const std::string later = game_.file("later.json");
    const std::string script = game_.file("final.script");
    std::ofstream(script) << "wait 60\ndump " << early << "\nwait 60\ndump " << later << "\n";
    const GameRun run = play({"--open", "table-score", "--script", script});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto before = readDump(early);
    const auto after = readDump(later);
    EXPECT_EQ(before["dialogs"], nlohmann::json::array()) << "1.5 seconds after the end";
    ASSERT_EQ(after["dialogs"], nlohmann::json::array({"EndingScoreLayer"}));
    EXPECT_TRUE(isShown(after, "continueButton"));
    // The user's place on the board: seats with more points, and equal
    // points at a lower seat, come first.
    int place = 0;
    for (unsigned seat = 1; seat < 4; ++seat)
        place += totals[seat] > totals[0] ? 1 : 0;
    const nlohmann::json* rank = findNode(after, "rank");
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->value("text", ""), std::to_string(place + 1));
    Save save(game_);
    EXPECT_EQ(gx::get<Data<DataKey::Stars>>(), std::max(0, 2 - place)) << "stars for the place";
}

// A match whose goal is reached is over: its stars are paid once, with the
// saved match retired in the same write; the rank they lift the user to is
// announced as the final score closes, and the way on is a new match.
TEST_F(TableGameTest, AMatchThatReachesItsGoalIsOverAndPaysItsStarsOnce) {
    const State state = finishedDeal(PointMode::Score);
    std::array<float, 4> totals{};
    for (unsigned seat = 0; seat < 4; ++seat)
        totals[seat] = state.getPoints(seat);
    // The user is first, far past the goal of 21.
    totals[0] = 60;
    prepare([&](Save& save) {
        save.store().saveGame(PointMode::Score, savedMatch(state, totals));
        gx::set<Data<DataKey::ScoreGoalIndex>>(0);
        gx::set<Data<DataKey::Stars>>(2);  // first place lifts 2 to 4: bronze to silver
    });
    const std::string score = game_.file("score.json");
    const std::string vip = game_.file("vip.json");
    const std::string after = game_.file("after.json");
    const std::string script = game_.file("end.script");
    std::ofstream(script) << "wait-for closeButton 300\nwait 40\ndump " << score
                          << "\ntap-node closeButton\nwait 40\ndump " << vip
                          << "\ntap-node okButton\nwait 40\ndump " << after << "\n";
    const GameRun run = play({"--open", "table-score", "--script", script});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(readDump(score)["dialogs"], nlohmann::json::array({"EndingScoreLayer"}));
    const auto announced = readDump(vip);
    ASSERT_EQ(announced["dialogs"], nlohmann::json::array({"VipLevelUpLayer"}))
        << "the new rank opens as the final score closes";
    const nlohmann::json* words = findNode(announced, "txtResult");
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->value("text", ""), "Chúc mừng! Bạn đã được lên hạng VIP");
    const auto onward = readDump(after);
    EXPECT_EQ(onward["dialogs"], nlohmann::json::array({"ChooseScoreDialog"}))
        << "a new match, not home and not another deal";
    {
        Save save(game_);
        EXPECT_EQ(gx::get<Data<DataKey::Stars>>(), 4);
        EXPECT_EQ(save.game(PointMode::Score), nullptr) << "the match is over";
    }
    // Opening the points game again starts a match; nothing is paid again.
    const std::string again = game_.file("again.json");
    const GameRun reopened =
        play({"--open", "table-score", "--frames", "300", "--dump-nodes", again});
    ASSERT_EQ(reopened.status, 0) << reopened.err;
    EXPECT_EQ(readDump(again)["dialogs"], nlohmann::json::array());
    Save save(game_);
    EXPECT_EQ(gx::get<Data<DataKey::Stars>>(), 4);
    const GameData* next = save.game(PointMode::Score);
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->getThirteenState()->isOver()) << "a fresh deal of a fresh match";
    for (unsigned seat = 0; seat < 4; ++seat)
        EXPECT_FLOAT_EQ(next->getTotalPoints()[seat], 0) << seat;
}

// Below the top rank, a match that leaves the rank as it was has nothing
// to announce: the final score hands straight over to the next match.
TEST_F(TableGameTest, AnUnchangedRankGoesStraightOnToTheNextMatch) {
    const State state = finishedDeal(PointMode::Score);
    // The user is third: no star either way.
    const std::array<float, 4> totals = {10, 40, 30, 5};
    prepare([&](Save& save) {
        save.store().saveGame(PointMode::Score, savedMatch(state, totals));
        gx::set<Data<DataKey::ScoreGoalIndex>>(0);
        gx::set<Data<DataKey::Stars>>(8);  // gold, and gold it stays
    });
    const std::string after = game_.file("after.json");
    const std::string script = game_.file("end.script");
    std::ofstream(script)
        << "wait-for closeButton 300\nwait 40\ntap-node closeButton\nwait 40\ndump " << after
        << "\n";
    const GameRun run = play({"--open", "table-score", "--script", script});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(readDump(after)["dialogs"], nlohmann::json::array({"ChooseScoreDialog"}));
    Save save(game_);
    EXPECT_EQ(gx::get<Data<DataKey::Stars>>(), 8);
    EXPECT_EQ(save.game(PointMode::Score), nullptr);
}

// One seat holds only the three of spades and goes out with it at once,
// freezing the others. A lucky star doubles what the user wins in that deal
// and is used up by it; it is offered after a deal the user won.
TEST_F(TableGameTest, TheLuckyStarDoublesTheWinningsOfItsDeal) {
    struct Case {
        const char* why;
        unsigned leader;  // the seat holding the lone three of spades
        bool star;
        bool won;
    };
    const Case cases[] = {{"a win under the star", 0, true, true},
                          {"a win without it", 0, false, true},
                          {"a loss under the star", 1, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameProcess fresh;
        std::swap(game_, fresh);
        std::array<CardCollection, 4> hands;
        hands[c.leader].insert(engine::tarn::Card{0});
        unsigned seat = c.leader == 0 ? 1 : 0;
        for (unsigned id = 1; id < 40; ++id) {
            if (hands[seat].size() == 13)
                seat = seat + 1 == c.leader ? seat + 2 : seat + 1;
            hands[seat].insert(engine::tarn::Card{id});
        }
        const State state =
            engine::tarn::StateBuilder(PointMode::Casino).setCardCollections(hands).build();
        prepare([&](Save& save) {
            save.store().saveGame(PointMode::Casino, savedMatch(state, {}));
            gx::set<Data<DataKey::LuckyStar>>(c.star);
        });
        const std::string end = game_.file("end.json");
        std::ofstream script(game_.file("star.script"));
        if (c.leader == 0)
            script << "wait 60\nwait-for playButton 600\ntap-card 3s\ntap-node playButton\n";
        script << "wait 400\ndump " << end << "\n";
        script.close();
        const GameRun run = play({"--open", "table-casino", "--script", game_.file("star.script")});
        ASSERT_EQ(run.status, 0) << run.err;
        Save save(game_);
        const State& over = *save.game(PointMode::Casino)->getThirteenState();
        ASSERT_TRUE(over.isOver());
        const long long single = std::llround(Stake * over.getPoints(0));
        EXPECT_EQ(single > 0, c.won);
        EXPECT_EQ(save.money() - UserStartingMoney, c.star && c.won ? 2 * single : single);
        EXPECT_FALSE(gx::get<Data<DataKey::LuckyStar>>()) << "its deal used it up";
        const auto dump = readDump(end);
        EXPECT_TRUE(isShown(dump, "continueButton"));
        EXPECT_EQ(isShown(dump, "luckyStarButton"), c.won);
    }
}

// The user holds a twelve-card straight in spades and the three of hearts.
// No other seat holds twelve cards of one suit in a row, so the straight
// cannot be beaten; the three then ends the deal and freezes everyone.
TEST_F(TableGameTest, AScriptedDealFromTheDealToTheEnd) {
    const std::array<CardCollection, 4> hands = spadeRunDeal();
    const State state = saveWrittenDeal(hands);
    ASSERT_EQ(state.getNextPlayerIndex(), 0u);

    const std::string refused = game_.file("refused.json");
    const std::string chosen = game_.file("chosen.json");
    const std::string end = game_.file("end.json");
    std::ofstream script(game_.file("deal.script"));
    script << "wait 60\nwait-for playButton 600\n"
              "tap-card 3h\n"  // leads without the three of spades
              "wait 2\ndump "
           << refused
           << "\n"
              "tap-card 3h\n";
    for (const char* card :
         {"3s", "4s", "5s", "6s", "7s", "8s", "9s", "10s", "Js", "Qs", "Ks", "As"})
        script << "tap-card " << card << "\n";
    script << "wait 2\ndump " << chosen
           << "\n"
              "tap-node playButton\n"
              "wait-for playButton 1200\n"
              "tap-card 3h\n"
              "tap-node playButton\n"
              "wait 200\ndump "
           << end << "\n";
    script.close();
    const GameRun run = play({"--open", "table-casino", "--script", game_.file("deal.script")});
    ASSERT_EQ(run.status, 0) << run.err;

    const nlohmann::json refusedDump = readDump(refused);
    const nlohmann::json* play = findNode(refusedDump, "playButton");
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(play->value("enabled", true)) << "the first play must hold 3♠";
    const nlohmann::json chosenDump = readDump(chosen);
    play = findNode(chosenDump, "playButton");
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->value("enabled", false));

    Save save(game_);
    const State& over = *save.game(PointMode::Casino)->getThirteenState();
    EXPECT_TRUE(over.isOver());
    EXPECT_EQ(over.getRanking(0), engine::tarn::PlayerRanking::FirstFreezing);
    EXPECT_EQ(gx::get<Data<DataKey::Wins>>(), 1u);
    EXPECT_EQ(save.money() - UserStartingMoney, std::llround(Stake * over.getPoints(0)));
    EXPECT_GT(save.money(), UserStartingMoney);
    EXPECT_TRUE(isShown(readDump(end), "continueButton"));
}

bool boxesOverlap(const nlohmann::json& a, const nlohmann::json& b) {
    const auto span = [](const nlohmann::json& n, const char* at, const char* size) {
        return std::pair{n[at].get<float>(), n[at].get<float>() + n[size].get<float>()};
    };
    const auto [ax0, ax1] = span(a, "x", "w");
    const auto [ay0, ay1] = span(a, "y", "h");
    const auto [bx0, bx1] = span(b, "x", "w");
    const auto [by0, by1] = span(b, "y", "h");
    return ax0 < bx1 && bx0 < ax1 && ay0 < by1 && by0 < ay1;
}

bool isOnAComputerSeat(const nlohmann::json& node) {
    const std::string path = node.value("path", "");
    return path.find("/RightPlayer/") != std::string::npos ||
           path.find("/TopPlayer/") != std::string::npos ||
           path.find("/LeftPlayer/") != std::string::npos;
}

// The left seat holds the three of spades and no card it could play with it,
// so it leads the single three and the user answers, guided by the arrow over
// the Play button below the right seat. Neither the arrow nor, in the points
// mode, the score board may cover anything the computer seats show, and every
// seat's rising change of points stays on screen.
TEST_F(TableGameTest, NothingTheTableShowsCoversTheComputerSeatsOrLeavesTheScreen) {
    const std::array<CardCollection, 4> hands = parseHands({
        "3c 4s 4h 5s 6s 7s 8s 9c 10h Jc Qd Kh 2s",
        "3d 4c 5c 6c 7c 8c 9d 10s Js Qh Kd Ad 2c",
        "3h 4d 5d 6d 7d 8d 9h 10c Jh Qs Kc Ah 2d",
        "3s 5h 6h 7h 8h 9s 10d Jd Qc Ks As Ac 2h",
    });
    struct Case {
        const char* screen;
        PointMode mode;
    };
    const Case cases[] = {{"table-casino", PointMode::Casino}, {"table-score", PointMode::Score}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        GameProcess fresh;
        std::swap(game_, fresh);
        const State state = saveWrittenDeal(hands, c.mode);
        ASSERT_EQ(state.getNextPlayerIndex(), 3u);
        const std::string dump = game_.file("answer.json");
        std::ofstream(game_.file("answer.script"))
            << "wait 60\nwait-for passButton 1200\nwait 30\ndump " << dump << "\n";
        const GameRun run = play({"--open", c.screen, "--script", game_.file("answer.script")});
        ASSERT_EQ(run.status, 0) << run.err;

        const nlohmann::json nodes = readDump(dump);
        const nlohmann::json* arrow = findNode(nodes, "actionIndicator");
        const nlohmann::json* button = findNode(nodes, "playButton");
        ASSERT_TRUE(arrow != nullptr && button != nullptr);
        ASSERT_TRUE(arrow->value("visible", false));
        EXPECT_NEAR((*arrow)["x"].get<float>() + (*arrow)["w"].get<float>() / 2,
                    (*button)["x"].get<float>() + (*button)["w"].get<float>() / 2, 1);
        std::vector<const nlohmann::json*> covers = {arrow};
        for (const auto& node : nodes["nodes"]) {
            if (node.value("path", "").find("/rankingBoard/") != std::string::npos &&
                node.value("visible", false))
                covers.push_back(&node);
        }
        EXPECT_EQ(covers.size() > 1, c.mode == PointMode::Score) << "the board shows with points";
        int checked = 0;
        for (const auto& node : nodes["nodes"]) {
            if (!isOnAComputerSeat(node) || !node.value("visible", false) ||
                node.value("w", 0.0f) <= 0)
                continue;
            ++checked;
            for (const nlohmann::json* cover : covers)
                EXPECT_FALSE(boxesOverlap(*cover, node))
                    << cover->value("path", "") << " covers " << node.value("path", "");
        }
        EXPECT_GT(checked, 0);
        // A seat's change of points rises 15 points from its label: all of it on screen.
        for (const auto& node : nodes["nodes"]) {
            if (node.value("name", "") != "pointsLabel")
                continue;
            SCOPED_TRACE(node.value("path", ""));
            EXPECT_GE(node["y"].get<float>(), 0);
            EXPECT_LE(node["y"].get<float>() + node["h"].get<float>() + 15, 320);
        }
    }
}

}  // namespace
}  // namespace lanterra

namespace lanterra {
namespace {

std::vector<std::string> markersOf(const nlohmann::json& dump, const std::string& seat) {
    const nlohmann::json* node = findNode(dump, seat);
    return node != nullptr ? node->value("markers", std::vector<std::string>{})
                           : std::vector<std::string>{};
}

bool hasMarker(const nlohmann::json& dump, const std::string& seat, const std::string& marker) {
    const auto markers = markersOf(dump, seat);
    return std::find(markers.begin(), markers.end(), marker) != markers.end();
}

// A deal that ended before the game was closed opens as it ended.
TEST_F(TableGameTest, AFinishedDealOpensAsItEnded) {
    const State state = finishedDeal(PointMode::Casino);
    prepare([&](Save& save) { save.store().saveGame(PointMode::Casino, savedMatch(state, {})); });
    const std::string dump = game_.file("ended.json");
    const GameRun run = play({"--open", "table-casino", "--frames", "200", "--dump-nodes", dump});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto nodes = readDump(dump);
    for (const char* seat : {"UserPlayer", "RightPlayer", "TopPlayer", "LeftPlayer"}) {
        SCOPED_TRACE(seat);
        EXPECT_FALSE(hasMarker(nodes, seat, "handSprite")) << "no pass marker";
        EXPECT_FALSE(hasMarker(nodes, seat, "border")) << "nobody on turn";
    }
    for (const auto& node : nodes["nodes"]) {
        const std::string path = node.value("path", "");
        if (!node.contains("card") || !node.value("visible", false))
            continue;
        SCOPED_TRACE(path + " " + node.value("card", ""));
        EXPECT_EQ(path.find("/deck/"), std::string::npos) << "the table is cleared";
        EXPECT_TRUE(node.value("faceUp", false)) << "every hand left is turned up";
    }
    EXPECT_FALSE(isShown(nodes, "sortButton"));
    EXPECT_TRUE(isShown(nodes, "continueButton"));
}

// The user's straight cannot be beaten, so each computer seat in turn has
// only a pass: each shows its border for the whole of its wait.
TEST_F(TableGameTest, EachComputerSeatShowsItsTurnForTheWholeWait) {
    const std::array<CardCollection, 4> hands = spadeRunDeal();
    saveWrittenDeal(hands);
    constexpr int Dumps = 14;
    std::ofstream script(game_.file("turns.script"));
    script << "wait 60\nwait-for playButton 600\n";
    for (const char* card :
         {"3s", "4s", "5s", "6s", "7s", "8s", "9s", "10s", "Js", "Qs", "Ks", "As"})
        script << "tap-card " << card << "\n";
    script << "tap-node playButton\nwait 3\n";
    for (int i = 0; i < Dumps; ++i)
        script << "wait 6\ndump " << game_.file("turn" + std::to_string(i) + ".json") << "\n";
    script.close();
    const GameRun run = play({"--open", "table-casino", "--script", game_.file("turns.script")});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> onTurn;
    for (int i = 0; i < Dumps; ++i) {
        const auto nodes = readDump(game_.file("turn" + std::to_string(i) + ".json"));
        if (hasMarker(nodes, "UserPlayer", "border"))
            break;  // the lead is back with the user
        SCOPED_TRACE(i);
        std::vector<std::string> seats;
        for (const char* seat : {"RightPlayer", "TopPlayer", "LeftPlayer"}) {
            if (hasMarker(nodes, seat, "border"))
                seats.push_back(seat);
        }
        EXPECT_EQ(seats.size(), 1u) << "one seat on turn at every moment of the wait";
        // The straight on the table is the user's: the arrow beside it points down.
        const nlohmann::json* owner = findNode(nodes, "pileOwner");
        const nlohmann::json* deck = findNode(nodes, "deck");
        ASSERT_TRUE(owner != nullptr && deck != nullptr);
        EXPECT_TRUE(owner->value("visible", false));
        EXPECT_LT((*owner)["y"].get<float>() + (*owner)["h"].get<float>(),
                  (*deck)["y"].get<float>());
        // It stands at the middle of the cards, which lie within a few points of the
        // pile's centre.
        EXPECT_NEAR((*owner)["x"].get<float>() + (*owner)["w"].get<float>() / 2,
                    (*deck)["x"].get<float>(), 3);
        if (!seats.empty() && (onTurn.empty() || onTurn.back() != seats.front()))
            onTurn.push_back(seats.front());
    }
    EXPECT_EQ(onTurn, (std::vector<std::string>{"RightPlayer", "TopPlayer", "LeftPlayer"}));
}

// The user's cards in the order the dump lists them, left to right.
std::vector<std::string> userRow(const nlohmann::json& dump) {
    std::vector<std::string> row;
    for (const auto& node : dump["nodes"]) {
        if (node.contains("card") && node.value("visible", false) &&
            node.value("path", "").find("/UserPlayer/") != std::string::npos)
            row.push_back(node["card"].get<std::string>());
    }
    return row;
}

TEST_F(TableGameTest, DragCardMovesACardToAnotherCardsPlace) {
    const std::array<CardCollection, 4> hands = parseHands({
        "2c 3s 4d 5d 6h 7s 8c 9d 10h Js Qc Kd As",
        "3c 4c 5c 6c 7c 8s 9s 10s Jc Qd Kc Ad 2d",
        "3d 4h 5h 6d 7d 8d 9h 10d Jh Qh Kh Ah 2s",
        "3h 4s 5s 6s 7h 8h 9c 10c Jd Qs Ks Ac 2h",
    });
    saveWrittenDeal(hands);
    struct Case {
        const char* step;
        std::vector<std::string> row;
    };
    const Case cases[] = {
        {"drag-card 5d 2c",
         {"3♠", "4♦", "6♥", "7♠", "8♣", "9♦", "10♥", "J♠", "Q♣", "K♦", "A♠", "2♣", "5♦"}},
        {"drag-card 2c 3s",
         {"2♣", "3♠", "4♦", "5♦", "6♥", "7♠", "8♣", "9♦", "10♥", "J♠", "Q♣", "K♦", "A♠"}},
        {"drag-card 4d Js",
         {"3♠", "5♦", "6♥", "7♠", "8♣", "9♦", "10♥", "J♠", "4♦", "Q♣", "K♦", "A♠", "2♣"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const std::string dump = game_.file("dragged.json");
        std::ofstream(game_.file("drag.script")) << "wait 60\nwait-for UserPlayer 600\nwait 120\n"
                                                 << c.step << "\nwait 30\ndump " << dump << "\n";
        const GameRun run = play({"--open", "table-casino", "--script", game_.file("drag.script")});
        ASSERT_EQ(run.status, 0) << run.err;
        const auto nodes = readDump(dump);
        EXPECT_EQ(userRow(nodes), c.row);
        const nlohmann::json* button = findNode(nodes, "playButton");
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->value("enabled", true)) << "moving a card selects nothing";
    }
}

}  // namespace
}  // namespace lanterra

namespace lanterra {
namespace {

// The user's straight freezes the other three seats, which keep all their
// cards: the fullest end of a deal the table shows.
State dealEndedByAFreeze(PointMode mode) {
    const std::array<CardCollection, 4> hands = spadeRunDeal();
    State state = engine::tarn::StateBuilder(mode).setCardCollections(hands).build();
    for (const char* move : {"3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks As", "", "", "", "3h"})
        state.applyAction(engine::tarn::Action{engine::tarn::parseCards(move).cards});
    return state;
}

// What the end of a deal shows, each part once: buttons, place medals, the
// board, and every seat's cards as one box.
std::vector<nlohmann::json> endOfDealParts(const nlohmann::json& dump,
                                           std::vector<std::string>& names) {
    std::vector<nlohmann::json> parts;
    std::map<std::string, nlohmann::json> hands;
    for (const auto& node : dump["nodes"]) {
        if (!node.value("visible", false) || node.value("w", 0.0f) <= 0)
            continue;
        const std::string path = node.value("path", "");
        const std::string name = node.value("name", "");
        if (node.contains("card")) {
            const std::string seat = path.substr(0, path.rfind('/'));
            auto [at, fresh] = hands.try_emplace(seat, node);
            nlohmann::json& box = at->second;
            const float right = std::max(box["x"].get<float>() + box["w"].get<float>(),
                                         node["x"].get<float>() + node["w"].get<float>());
            const float top = std::max(box["y"].get<float>() + box["h"].get<float>(),
                                       node["y"].get<float>() + node["h"].get<float>());
            box["x"] = std::min(box["x"].get<float>(), node["x"].get<float>());
            box["y"] = std::min(box["y"].get<float>(), node["y"].get<float>());
            box["w"] = right - box["x"].get<float>();
            box["h"] = top - box["y"].get<float>();
        } else if (name == "continueButton" || name == "luckyStarButton" || name == "sprStatus" ||
                   name == "boardBackground") {
            parts.push_back(node);
            names.push_back(path);
        }
    }
    for (const auto& [seat, box] : hands) {
        parts.push_back(box);
        names.push_back(seat + " cards");
    }
    return parts;
}

TEST_F(TableGameTest, NothingAtTheEndOfADealLiesOverAnythingElse) {
    for (const PointMode mode : {PointMode::Casino, PointMode::Score}) {
        SCOPED_TRACE(mode == PointMode::Casino ? "chips" : "points");
        GameProcess fresh;
        std::swap(game_, fresh);
        const State state = dealEndedByAFreeze(mode);
        ASSERT_TRUE(state.isOver());
        prepare([&](Save& save) { save.store().saveGame(mode, savedMatch(state, {})); });
        const std::string dump = game_.file("end.json");
        const GameRun run =
            play({"--open", mode == PointMode::Casino ? "table-casino" : "table-score", "--frames",
                  "200", "--dump-nodes", dump});
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<std::string> names;
        const auto parts = endOfDealParts(readDump(dump), names);
        EXPECT_GE(parts.size(), 9u) << "two buttons, four medals, three hands";
        for (std::size_t i = 0; i < parts.size(); ++i) {
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(boxesOverlap(parts[i], parts[j])) << names[i] << " and " << names[j];
        }
    }
}

// Where a seat's pass marker, its change of chips and the user's emotions
// show: each clear of the others and of the middle of the table.
TEST_F(TableGameTest, PassMarkersStayClearOfPointsAndThePile) {
    prepare();
    const std::string dump = game_.file("seats.json");
    const GameRun run =
        play({"--open", "table-score-new", "--frames", "200", "--dump-nodes", dump});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto nodes = readDump(dump);
    const nlohmann::json* deck = findNode(nodes, "deck");
    const nlohmann::json* board = findNode(nodes, "boardBackground");
    ASSERT_TRUE(deck != nullptr && board != nullptr);
    // Three plays of a few cards at most lie round the middle, pushed back upwards.
    nlohmann::json pile = {{"x", (*deck)["x"].get<float>() - 40},
                           {"y", (*deck)["y"].get<float>() - 35},
                           {"w", 80},
                           {"h", 90}};
    int markers = 0;
    for (const auto& node : nodes["nodes"]) {
        const std::string path = node.value("path", "");
        if (node.value("name", "") != "handSprite" ||
            path.find("/BottomPlayer/") != std::string::npos)
            continue;
        ++markers;
        SCOPED_TRACE(path);
        const std::string seat = path.substr(0, path.rfind('/'));
        EXPECT_FALSE(boxesOverlap(node, pile)) << "under the pile";
        EXPECT_FALSE(boxesOverlap(node, *board)) << "under the board";
        for (const auto& other : nodes["nodes"]) {
            if (other.value("path", "") != seat + "/pointsLabel")
                continue;
            nlohmann::json risen = other;  // the change rises 15 points as it fades
            risen["h"] = other["h"].get<float>() + 15;
            EXPECT_FALSE(boxesOverlap(node, risen)) << "under the seat's points";
        }
    }
    EXPECT_EQ(markers, 4);
    for (const auto& node : nodes["nodes"]) {
        if (node.value("path", "") == "/GameScene/availableSpace/UserPlayer/emotionContainer") {
            EXPECT_GE(node["x"].get<float>(), 24) << "an emotion 48 wide is centred here";
        }
    }
}

}  // namespace
}  // namespace lanterra

namespace lanterra {
namespace {

// While the hand holds a four of a kind a marker beside it says so: a gold
// badge round a red gem, not a streak of white light over the felt.
TEST_F(TableGameTest, AStrongHandIsMarkedByABadgeBesideIt) {
    const std::array<CardCollection, 4> hands = parseHands({
        "3s 3c 3d 3h 5s 6c 7d 8h 9s 10c Jd Qh Ks",
        "4s 4c 5c 6d 7h 8s 9c 10d Jh Qs Kc Ad 2c",
        "4d 5d 6h 7s 8c 9d 10h Js Qc Kd Ah 2s 2d",
        "4h 5h 6s 7c 8d 9h 10s Jc Qd Kh As Ac 2h",
    });
    saveWrittenDeal(hands);
    const std::string dump = game_.file("strong.json");
    const std::string shot = game_.file("strong.png");
    const GameRun run = play(
        {"--open", "table-casino", "--frames", "150", "--dump-nodes", dump, "--screenshot", shot});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json nodes = readDump(dump);
    const nlohmann::json* marker = findNode(nodes, "specialCombinationIndicator");
    ASSERT_NE(marker, nullptr);
    ASSERT_TRUE(marker->value("visible", false));
    stage::RefPtr<stage::Image> image = stage::Image::create();
    // No frame runs here to empty the pool: the picture's own reference keeps it.
    stage::AutoreleasePool::getInstance().clear();
    ASSERT_TRUE(image->initWithImageFile(shot));
    const auto centre = thirteen::testing::colourAt(
        *image, (*marker)["x"].get<float>() + (*marker)["w"].get<float>() / 2,
        (*marker)["y"].get<float>() + (*marker)["h"].get<float>() / 2);
    EXPECT_GT(centre.r, 150) << "the red gem";
    EXPECT_LT(centre.g, 120) << "not white";
    // Beside the hand, not over it, even while it pulses and a card is raised.
    nlohmann::json reach = *marker;
    reach["x"] = (*marker)["x"].get<float>() - 2;
    reach["w"] = (*marker)["w"].get<float>() + 4;
    for (const auto& node : nodes["nodes"]) {
        if (!node.contains("card") ||
            node.value("path", "").find("/UserPlayer/") == std::string::npos)
            continue;
        nlohmann::json raised = node;
        raised["h"] = node["h"].get<float>() + 15;
        EXPECT_FALSE(boxesOverlap(reach, raised)) << node.value("card", "");
    }
}

// The user's cards in a dump: each card's text with its "selected" and
// "focused" marks.
struct UserCard {
    std::string card;
    bool selected;
    bool focused;
};

std::vector<UserCard> userCards(const nlohmann::json& dump) {
    std::vector<UserCard> cards;
    for (const auto& node : dump["nodes"]) {
        if (!node.contains("card") || !node.value("visible", false) || node["seat"] != 0u ||
            node.value("path", "").find("/UserPlayer/") == std::string::npos)
            continue;
        cards.push_back({node["card"].get<std::string>(), node.value("selected", false),
                         node.value("focused", false)});
    }
    return cards;
}

std::set<std::string> selectedCards(const nlohmann::json& dump) {
    std::set<std::string> selected;
    for (const UserCard& c : userCards(dump)) {
        if (c.selected)
            selected.insert(c.card);
    }
    return selected;
}

std::vector<std::string> focusedCards(const nlohmann::json& dump) {
    std::vector<std::string> focused;
    for (const UserCard& c : userCards(dump)) {
        if (c.focused)
            focused.push_back(c.card);
    }
    return focused;
}

// The user leads a twelve-card run of spades and then its last card, from the
// keyboard alone: the focus, raising and lowering, rank keys, Enter, and the
// deal's history on Y.
TEST_F(TableGameTest, AWholeDealPlayedFromTheKeyboard) {
    const std::array<CardCollection, 4> hands = spadeRunDeal();
    const State state = saveWrittenDeal(hands);
    ASSERT_EQ(state.getNextPlayerIndex(), 0u);

    const std::string focused = game_.file("focused.json");
    const std::string raised = game_.file("raised.json");
    const std::string lowered = game_.file("lowered.json");
    const std::string chosen = game_.file("chosen.json");
    const std::string history = game_.file("history.json");
    std::ofstream script(game_.file("keys.script"));
    script << "wait 60\nwait-for playButton 600\n"
           << "key right\nkey right\nkey left\nwait 2\ndump " << focused << "\n"
           << "key up\nwait 2\ndump " << raised << "\n"
           << "key space\nwait 2\ndump " << lowered << "\n";
    for (const char* rank : {"3", "4", "5", "6", "7", "8", "9", "0", "j", "q", "k", "a"})
        script << "key " << rank << "\n";
    script << "wait 2\ndump " << chosen << "\n"
           << "key enter\nkey p\nwait 2\n"
           << "wait-for playButton 1200\nkey y\nwait 2\ndump " << history << "\n"
           << "key y\nkey 3\nkey enter\nwait 200\n";
    script.close();
    const GameRun run = play({"--open", "table-casino", "--script", game_.file("keys.script")});
    ASSERT_EQ(run.status, 0) << run.err;

    const nlohmann::json focusedDump = readDump(focused);
    ASSERT_EQ(userCards(focusedDump).size(), 13u);
    EXPECT_EQ(focusedCards(focusedDump), std::vector<std::string>{"3♠"});
    EXPECT_TRUE(selectedCards(focusedDump).empty());
    EXPECT_EQ(selectedCards(readDump(raised)), std::set<std::string>{"3♠"});
    EXPECT_TRUE(selectedCards(readDump(lowered)).empty());
    const nlohmann::json chosenDump = readDump(chosen);
    EXPECT_EQ(selectedCards(chosenDump).size(), 12u);
    EXPECT_FALSE(selectedCards(chosenDump).count("3♥"));
    EXPECT_EQ(focusedCards(chosenDump), std::vector<std::string>{"A♠"});

    // Newest first: the three seats' passes over the user's run.
    const nlohmann::json historyDump = readDump(history);
    EXPECT_TRUE(isShown(historyDump, "historyPanel"));
    std::vector<std::string> lines;
    for (int i = 0; i < 4; ++i) {
        const nlohmann::json* line = findNode(historyDump, "historyLine" + std::to_string(i));
        ASSERT_NE(line, nullptr);
        lines.push_back(line->value("text", ""));
    }
    EXPECT_NE(lines[3].find("3♠ 4♠ 5♠ 6♠ 7♠ 8♠ 9♠ 10♠ J♠ Q♠ K♠ A♠"), std::string::npos) << lines[3];
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lines[i].find("♠"), std::string::npos) << lines[i];
    const nlohmann::json* after = findNode(historyDump, "historyLine4");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->value("text", "x"), "");

    Save save(game_);
    const State& over = *save.game(PointMode::Casino)->getThirteenState();
    EXPECT_TRUE(over.isOver());
    EXPECT_EQ(over.getRanking(0), engine::tarn::PlayerRanking::FirstFreezing);
    EXPECT_EQ(gx::get<Data<DataKey::HintedDeals>>(), 0u);
}

// H raises a move the rules allow, the same one when asked again on the same
// turn, and counts the deal once among those played with a hint.
TEST_F(TableGameTest, TheHintRaisesALegalMoveAndCountsTheDealOnce) {
    const std::array<CardCollection, 4> hands = parseHands({
        "3s 5c 5d 7s 8h 9h 10c Jd Qs Qh Kc Ad 2h",
        "3c 4d 5s 6d 7d 8d 9d 10d Jh Qd Kd As 2c",
        "3d 4h 5h 6h 7h 8s 9s 10h Js Qc Kh Ah 2d",
        "3h 4s 4c 6s 6c 7c 8c 9c 10s Jc Ks Ac 2s",
    });
    const State state = saveWrittenDeal(hands);
    ASSERT_EQ(state.getNextPlayerIndex(), 0u);

    // The search takes its own time beside the frames: the first of three
    // looks that finds cards raised is the hint's answer.
    std::ofstream script(game_.file("hint.script"));
    script << "wait 60\nwait-for hintButton 600\nwait-for playButton 600\nkey h\n";
    for (int look = 0; look < 3; ++look)
        script << "wait 300\ndump " << game_.file("hint" + std::to_string(look) + ".json") << "\n";
    const std::string again = game_.file("again.json");
    script << "tap-card 3s\nkey h\nwait 10\ndump " << again << "\nkey h\nwait 10\n";
    script.close();
    const GameRun run = play({"--open", "table-casino", "--script", game_.file("hint.script")});
    ASSERT_EQ(run.status, 0) << run.err;

    std::set<std::string> hinted;
    for (int look = 0; look < 3 && hinted.empty(); ++look)
        hinted = selectedCards(readDump(game_.file("hint" + std::to_string(look) + ".json")));
    ASSERT_FALSE(hinted.empty()) << "a lead is never a pass";
    ASSERT_TRUE(hinted.count("3♠")) << "the first lead holds the three of spades";
    CardCollection cards;
    for (const std::string& text : hinted)
        cards |= engine::tarn::parseCards(text).cards;
    const auto legal = state.getLegalMoves(0);
    EXPECT_TRUE(std::any_of(legal.begin(), legal.end(), [&](const engine::tarn::Action& move) {
        return move.getCollection() == cards;
    }));
    EXPECT_EQ(selectedCards(readDump(again)), hinted);
    Save save(game_);
    EXPECT_EQ(gx::get<Data<DataKey::HintedDeals>>(), 1u);
}

}  // namespace
}  // namespace lanterra
