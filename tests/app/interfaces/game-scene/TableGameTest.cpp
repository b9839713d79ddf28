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
#include "app/components/DataKey.h"
#include "app/components/GameData.h"
#include "app/components/Money.h"
#include "app/components/Preferences.h"
#include "engine/core/Description.h"
#include "engine/tarn/CardText.h"
#include "engine/tarn/StateBuilder.h"
#include "gx/data/Data.h"

namespace lanterra {
namespace {

using engine::tarn::CardCollection;
using engine::tarn::PointMode;
using engine::tarn::State;
using thirteen::testing::GameProcess;
using thirteen::testing::GameRun;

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

nlohmann::json readDump(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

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

const nlohmann::json* findNode(const nlohmann::json& dump, const std::string& name) {
    for (const auto& node : dump["nodes"]) {
        if (node.value("name", "") == name)
            return &node;
    }
    return nullptr;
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

class TableGameTest : public ::testing::Test {
protected:
    // Quick computer seats, so that a deal takes seconds.
    void prepare(const std::function<void(Save&)>& more = {}) {
        Save save(game_);
        gx::set<Data<DataKey::Difficulty>>(1u);
        if (more)
            more(save);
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
    // Wall-clock moments at which the game is killed in its first deal.
    const int killAfterMilliseconds[] = {2500, 6000};
    for (int wait : killAfterMilliseconds) {
        SCOPED_TRACE(wait);
        GameProcess fresh;
        std::swap(game_, fresh);
        prepare();
        const int pid =
            game_.start({"--fixed-step", "--open", "table-casino-new", "--autoplay", "1"});
        ASSERT_GT(pid, 0);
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
        // Long enough for a few kills and finished deals, bounded on a slow machine.
        const auto start = Clock::now();
        const auto enough = [&] {
            const auto spent = Clock::now() - start;
            return spent > std::chrono::seconds(25) ||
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
            const auto until = Clock::now() + std::chrono::milliseconds(killAfter(random));
            int status = 0;
            bool exited = false;
            while (Clock::now() < until && !(exited = ::waitpid(pid, &status, WNOHANG) == pid))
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
        EXPECT_EQ(isShown(nodes, "luckyStarButton"), !c.gameOver);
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

// The user holds a twelve-card straight in spades and the three of hearts.
// No other seat holds twelve cards of one suit in a row, so the straight
// cannot be beaten; the three then ends the deal and freezes everyone.
TEST_F(TableGameTest, AScriptedDealFromTheDealToTheEnd) {
    const std::array<CardCollection, 4> hands = parseHands({
        "3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks As 3h",
        "3c 4d 5d 6d 7d 8d 9d 10d Jd Qd Kd Ad 2c",
        "3d 4h 5h 6h 7h 8h 9h 10h Jh Qh Kh Ah 2d",
        "4c 5c 6c 7c 8c 9c 10c Jc Qc Kc Ac 2s 2h",
    });
    const State state =
        engine::tarn::StateBuilder(PointMode::Casino).setCardCollections(hands).build();
    ASSERT_EQ(state.getNextPlayerIndex(), 0u);
    prepare([&](Save& save) { save.store().saveGame(PointMode::Casino, savedMatch(state, {})); });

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
        const State state = engine::tarn::StateBuilder(c.mode).setCardCollections(hands).build();
        ASSERT_EQ(state.getNextPlayerIndex(), 3u);
        prepare([&](Save& save) { save.store().saveGame(c.mode, savedMatch(state, {})); });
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
