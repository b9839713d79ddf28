// The real game keeps the deals it plays: autoplayed deals reach the kept
// deals, each one played again through the rules ends as it ended at the
// table, and the end of a deal offers its replay, stepped by script.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "GameProcess.h"
#include "NodeDump.h"
#include "app/components/DataKey.h"
#include "app/components/DealArchive.h"
#include "app/components/Preferences.h"
#include "engine/core/Description.h"
#include "gx/data/Data.h"

namespace lanterra {
namespace {

using engine::tarn::CardCollection;
using thirteen::testing::findNode;
using thirteen::testing::GameProcess;
using thirteen::testing::GameRun;
using thirteen::testing::readDump;

std::string textOf(const nlohmann::json& dump, const std::string& name) {
    const nlohmann::json* node = findNode(dump, name);
    return node != nullptr ? node->value("text", "") : "<none>";
}

// A missing node counts as not shown, so a closed panel passes whether it was hidden or removed.
bool isShown(const nlohmann::json& dump, const std::string& name) {
    const nlohmann::json* node = findNode(dump, name);
    return node != nullptr && node->value("visible", false);
}

// The visible cards laid out below a node of that name.
std::set<std::string> cardsUnder(const nlohmann::json& dump, const std::string& name) {
    std::set<std::string> cards;
    for (const auto& node : dump["nodes"]) {
        // The slashes on both sides make the name match a whole step of the path, so one name that
        // begins another is not mistaken for it.
        if (node.contains("card") && node.value("visible", false) &&
            node.value("path", "").find("/" + name + "/") != std::string::npos)
            cards.insert(node["card"].get<std::string>());
    }
    return cards;
}

// Gives a hand in the same card texts the dump uses, as a set, so the order in which cards are
// laid out does not matter.
std::set<std::string> texts(CardCollection cards) {
    std::set<std::string> result;
    for (auto card : engine::getCards<13>(cards))
        result.insert(engine::getDescription(card));
    return result;
}

// Runs the real game as a separate process on a data folder of its own. The test writes settings
// there before a run and reads the kept deals after it.
class ReplayGameTest : public ::testing::Test {
protected:
    // Quick computer seats, so that a deal takes seconds; English texts.
    void prepare() {
        // The store lives only until prepare returns: the settings are made while it is open, and
        // it is gone before the game opens the same file.
        Preferences store(game_.dataDir() + "/thirteen-save.dx");
        store.initialize();
        gx::set<Data<DataKey::Difficulty>>(1u);
        gx::set<Data<DataKey::InterfaceLanguage>>(Language::English);
    }
    GameRun play(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "--fixed-step");
        return game_.run(arguments);
    }
    std::string archivePath() const { return game_.dataDir() + "/" + DealArchive::FileName; }

    GameProcess game_;
};

TEST_F(ReplayGameTest, AutoplayedDealsAreKeptAndReplayAsTheyEnded) {
    prepare();
    const GameRun run = play({"--open", "table-casino-new", "--autoplay", "1", "--deals", "3"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The archive is opened only after the game has ended with status 0, so all three deals have
    // had their chance to be written.
    const DealArchive archive(archivePath());
    ASSERT_EQ(archive.size(), 3u);
    for (std::size_t back = 0; back < archive.size(); ++back) {
        SCOPED_TRACE(back);
        std::string error;
        const auto deal = archive.get(back, error);
        ASSERT_TRUE(deal) << error;
        EXPECT_TRUE(deal->isConsistent(error)) << error;
        EXPECT_FALSE(deal->getMoves().empty());
    }
}

TEST_F(ReplayGameTest, TheEndOfADealOffersItsReplayStepByStep) {
    prepare();
    // The first run plays one deal to its end and keeps it. The second run opens the same table
    // without starting a new deal, which is where the replay button is expected.
    ASSERT_EQ(play({"--open", "table-casino-new", "--autoplay", "1", "--deals", "1"}).status, 0);
    std::string error;
    const auto deal = DealArchive(archivePath()).get(0, error);
    ASSERT_TRUE(deal) << error;
    const auto steps = deal->replay(error);
    // Step 0 is the deal as dealt and step n the state after move n, so there is one step more
    // than there are moves. The script reaches move 4, which takes at least five steps.
    ASSERT_GT(steps.size(), 4u) << error;

    const std::string dealt = game_.file("dealt.json");
    const std::string third = game_.file("third.json");
    const std::string back = game_.file("back.json");
    const std::string played = game_.file("played.json");
    const std::string closed = game_.file("closed.json");
    const std::string script = game_.file("replay.script");
    // The script walks the replay from step 0 with three taps forward to 3, one back to 2, then
    // lets it play on by itself to 4 and closes it. Each stop is dumped to its own file. The wait
    // of 150 leaves room for two moves of the replay's own but not for a third.
    std::ofstream(script) << "wait-for replayButton 600\ntap-node replayButton\n"
                          << "wait-for replayNext 120\nwait 30\ndump " << dealt << "\n"
                          << "tap-node replayNext\ntap-node replayNext\ntap-node replayNext\n"
                          << "wait 2\ndump " << third << "\ntap-node replayPrevious\nwait 2\n"
                          << "dump " << back << "\ntap-node replayPlay\nwait 150\ndump " << played
                          << "\ntap-node replayClose\nwait 40\ndump " << closed << "\n";
    const GameRun run = play({"--open", "table-casino", "--script", script});
    ASSERT_EQ(run.status, 0) << run.err;

    const auto atDeal = readDump(dealt);
    EXPECT_EQ(textOf(atDeal, "replayStep"), "As dealt");
    for (unsigned seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        // All four hands are compared, the computer seats' included, since a replay lays every
        // hand open.
        EXPECT_EQ(cardsUnder(atDeal, "replayHand" + std::to_string(seat)),
                  texts(deal->getHands()[seat]));
    }
    const std::string total = std::to_string(steps.size() - 1);
    const auto atThird = readDump(third);
    EXPECT_EQ(textOf(atThird, "replayStep"), "Move 3 of " + total);
    for (unsigned seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(cardsUnder(atThird, "replayHand" + std::to_string(seat)),
                  texts(steps[3].getCollection(seat)));
    }
    // Moves count from 0, so index 2 is the third move, the one that led to steps[3]. A move
    // without cards is a pass, and the pass marker must show exactly then.
    const auto& move = deal->getMoves()[2];
    EXPECT_EQ(isShown(atThird, "replayPass"), move.cards.empty());
    EXPECT_EQ(textOf(readDump(back), "replayStep"), "Move 2 of " + total);
    // Playing on moves by itself: a move a second.
    EXPECT_EQ(textOf(readDump(played), "replayStep"), "Move 4 of " + total);
    EXPECT_FALSE(isShown(readDump(closed), "replayStep"));
}

}  // namespace
}  // namespace lanterra
