/*
 * Checks the score board of a match: the order and movement of its rows, the text of a deal's
 * points, the goal line and the way a row follows point events. The board is built from scene-file
 * text through the registered loaders, so members are bound by name as in a real scene file. The
 * fixture then gives each row its seat and puts the board into the running scene, where stepping
 * the clock moves the rows. The last test also needs a controller holding the match totals before
 * the row hears an event.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "app/components/DataKey.h"
#include "app/interfaces/game-scene/GameSceneLoaders.h"
#include "app/interfaces/game-scene/RankingBoard.h"
#include "app/interfaces/game-scene/RankingRow.h"
#include "app/widgets/MultilingualLabel.h"
#include "app/widgets/WidgetLoaders.h"
#include "engine/tarn/StateBuilder.h"
#include "engine/tarn/StateEvents.h"
#include "engine/tarn/TarnController.h"
#include "gx/data/Data.h"
#include "gx/loader/Loaders.h"
#include "platform/ui/Text.h"

namespace lanterra {
namespace {

using namespace engine::tarn;

// Writes one row as scene-file text; the index gives both the node name and the board member it
// binds to, such as row2. The labels bind to their parent, the row itself. The background sprite
// stays last among the children, because a test below finds it with back().
std::string row(int index) {
    const std::string name = "row" + std::to_string(index);
    return R"({"class": "RankingRow", "name": ")" + name + R"(", "member": ")" + name +
           R"(", "children": [
        {"class": "MultilingualLabel", "member": "nameLabel", "memberTarget": "parent",
         "customProperties": [{"name": "multilingual_key", "type": "text", "value": "player_name_me"}]},
        {"class": "VxText", "member": "totalPointsLabel", "memberTarget": "parent"},
        {"class": "VxText", "member": "changedPointsLabel", "memberTarget": "parent"},
        {"class": "Scale9Sprite", "member": "backgroundSprite", "memberTarget": "parent"}]})";
}

const std::string BoardFile = R"({"root": {"class": "RankingBoard", "children": [
    {"class": "MultilingualLabel", "member": "goalText",
     "customProperties": [{"name": "multilingual_key", "type": "text", "value": "ranking_board_goal"}]},
    )" + row(0) + "," + row(1) +
                              "," + row(2) + "," + row(3) + "]}}";

class RankingBoardTest : public testing::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        gx::registerLoaders(library_);
        registerWidgetLoaders(library_);
        registerGameSceneLoaders(library_);
    }
    // Returns null when the text does not load as a board, so callers assert before using it. The
    // file gives the rows no seats; they are numbered here before the board enters the scene.
    RankingBoard* loadBoard() {
        auto* board = dynamic_cast<RankingBoard*>(load(library_, BoardFile));
        if (board != nullptr) {
            for (unsigned seat = 0; seat < 4; ++seat)
                board->getRow(seat)->setPlayerIndex(seat);
            scene_->addChild(board);
        }
        return board;
    }
    stage::NodeLoaderLibrary library_;
};

TEST_F(RankingBoardTest, RowsMoveToTheirPlacesBestFirst) {
    struct Case {
        const char* why;
        RankingBoard::Points totals;
        RankingBoard::Points deal;
        std::array<float, 4> y;  // rows of seats 0..3
    };
    // Places are 18 apart, the best at 0. In the first case seat 3 leads with 20, seats 0 and 1
    // tie at 10 and keep seat order at -18 and -36, and seat 2 is last at -54. In the third, 0.5,
    // -0.5 and 0.9 all count as 0 and only 1.0 counts as 1; untruncated, seat 2 would come second.
    const Case cases[] = {
        {"higher first", {10, 10, 5, 20}, {}, {-18, -36, -54, 0}},
        {"ties keep the lower seat first", {3, 3, 3, 3}, {}, {0, -18, -36, -54}},
        {"deal points are truncated", {0, 0, 0, 0}, {0.5f, -0.5f, 0.9f, 1.0f}, {-18, -36, -54, 0}},
    };
    RankingBoard* board = loadBoard();
    ASSERT_NE(board, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        board->updatePoints(c.totals, c.deal);
        // The rows must come to rest before they are read: the longest way, 54 at 50 a second,
        // takes 1.08 s. One board serves all cases, so rows start from where the case before left
        // them.
        step(0.5f, 4);
        for (unsigned seat = 0; seat < 4; ++seat) {
            SCOPED_TRACE(seat);
            EXPECT_FLOAT_EQ(board->getRow(seat)->getPositionY(), c.y[seat]);
            EXPECT_EQ(board->getRow(seat)->getRankPosition(),
                      static_cast<unsigned>(-c.y[seat] / 18));
        }
    }
}

TEST_F(RankingBoardTest, RowsSlideAtFiftyPointsASecond) {
    RankingBoard* board = loadBoard();
    ASSERT_NE(board, nullptr);
    board->updatePoints({0, 0, 0, 9}, {});
    step(0.18f);
    // Seat 0 moves from 0 to -18 in 0.36 s: half way after 0.18 s.
    EXPECT_NEAR(board->getRow(0)->getPositionY(), -9, 0.5);
}

TEST_F(RankingBoardTest, DealPointsAreWrittenWithTheirSign) {
    struct Case {
        float deal;
        const char* shown;
    };
    // A change from 0 up to but not including 1 takes ±, from 1 on a plus, and a negative one its
    // minus even when it is smaller than a whole point, as -0.5 shows.
    const Case cases[] = {{0.5f, "±0.5"}, {-1, "-1"},      {2, "+2"},       {0, "±0"},
                          {1.5f, "+1.5"}, {-0.5f, "-0.5"}, {0.99f, "±0.99"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deal);
        EXPECT_EQ(RankingRow::formatChange(c.deal), c.shown);
    }
}

TEST_F(RankingBoardTest, TheGoalLineNamesThePointsToReach) {
    struct Case {
        int index;
        const char* goal;
    };
    const Case cases[] = {{0, "21"}, {1, "31"}, {2, "51"}, {3, "81"}, {4, "N/A"}, {-1, "N/A"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // The goal is chosen before the board is loaded, and the label is read straight after
        // loading. Indices outside 0 to 3 name no goal and give N/A.
        gx::set<Data<DataKey::ScoreGoalIndex>>(c.index);
        RankingBoard* board = loadBoard();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->getGoalLabel()->getFormat(), std::vector<std::string>{c.goal});
        board->removeFromParent();
    }
}

TEST_F(RankingBoardTest, RowsShowTheirSeatAndTheMatchTotals) {
    RankingBoard* board = loadBoard();
    ASSERT_NE(board, nullptr);
    RankingRow* user = board->getRow(0);
    EXPECT_TRUE(board->getRow(0)->getChildren().back()->isVisible());
    EXPECT_FALSE(board->getRow(2)->getChildren().back()->isVisible());
    EXPECT_EQ(user->getTotalPointsLabel()->getString(), "0");
    EXPECT_EQ(user->getChangedPointsLabel()->getString(), "±0");

    auto& manager = engine::core::ControllerManager::getInstance();
    manager.setController(std::make_unique<TarnController>(PointMode::Score));
    auto& controller = static_cast<TarnController&>(*manager.getController());
    State state = StateBuilder(PointMode::Score).build();
    controller.loadGame(state, {7, 1, 2, 3});
    // Drops whatever loading the game has queued, so that the row hears only the two events
    // dispatched below.
    manager.getEventDispatcher()->clearEvents();
    user->registerEvents();
    // The match total of 7 and the deal's 1.5 make 8.5, which the total label shows as 8 while the
    // change keeps its fraction.
    manager.getEventDispatcher()->dispatchEvent(PointsChangedEvent(0, 1.5f, 1.5f, state));
    EXPECT_EQ(user->getTotalPointsLabel()->getString(), "8");
    EXPECT_EQ(user->getChangedPointsLabel()->getString(), "+1.5");
    manager.getEventDispatcher()->dispatchEvent(PointsChangedEvent(2, -1, -1, state));
    EXPECT_EQ(user->getTotalPointsLabel()->getString(), "8") << "another seat's points";
    // The dispatcher belongs to the shared manager, not to this board, so the registration is
    // undone before the scene goes.
    user->unregisterEvents();
}

}  // namespace
}  // namespace lanterra
