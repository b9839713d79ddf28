/*
 * Drives a ControlPanel by hand through its update calls and checks when queued events reach the
 * listeners, and what the panel does to the deal, the save and the opponents' chips. Tests push
 * events into the dispatcher of the shared ControllerManager; frames advances the panel, and the
 * listeners note an id and a frame number in delivered_, which is compared as a whole.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "TableFixture.h"
#include "app/components/DataKey.h"
#include "app/components/SaveFile.h"
#include "app/interfaces/game-scene/ControlPanel.h"
#include "app/interfaces/game-scene/nodes/AiPlayer.h"
#include "engine/core/StateListenerList.h"
#include "engine/tarn/CardText.h"
#include "engine/tarn/StateBuilder.h"
#include "engine/tarn/StateEvents.h"
#include "engine/tarn/TarnController.h"
#include "gx/data/Data.h"
#include "gx/data/DataHandler.h"

namespace lanterra {
namespace {

using namespace engine::tarn;

// A panel on its own, with a controller installed and a listener that
// notes the frame each event reaches the table in.
class ControlPanelTest : public testing::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        manager().setController(std::make_unique<TarnController>(PointMode::Casino));
        panel_ = ControlPanel::create(PointMode::Casino);
        scene_->addChild(panel_);
        // The ids noted are 1 for a turn to lead, 2 for a turn to beat and 4 for a pass; the
        // expected lists use the same numbers.
        listeners_.addListener<TurnToLeadListener>(
            [this](unsigned, const CardCollection&) {
                delivered_.push_back({1, frame_});
            },
            0);
        listeners_.addListener<TurnToBeatListener>(
            [this](unsigned seat, bool, const CardCollection&, const CardCollection&) {
                delivered_.push_back({2, frame_});
                // The hook runs inside the delivery, so an event it queues arrives while the panel
                // is still handling the turn. Calling an empty std::function would throw, hence
                // the test.
                if (onTurn_)
                    onTurn_(seat);
            },
            0);
        listeners_.addListener<PassListener>(
            [this](unsigned, const CardCollection&) {
                delivered_.push_back({4, frame_});
            },
            0);
    }
    void TearDown() override {
        // The callbacks capture this and write to its members, so they are removed before the rest
        // is torn down.
        listeners_.clear();
        TableFixture::TearDown();
    }
    static engine::core::ControllerManager& manager() {
        return engine::core::ControllerManager::getInstance();
    }
    static void queue(std::unique_ptr<engine::core::detail::StateEventBase> event) {
        manager().getEventDispatcher()->pushEvent(std::move(event));
    }
    // Runs the panel's frame loop frame by frame, as the engine would.
    void frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) {
            ++frame_;
            panel_->update(seconds);
        }
    }

    struct Delivery {
        int id;
        int frame;
        // Lets EXPECT_EQ compare whole lists, so an extra, missing or misplaced delivery fails
        // too.
        bool operator==(const Delivery&) const = default;
    };
    ControlPanel* panel_ = nullptr;
    engine::core::StateListenerList listeners_;
    std::vector<Delivery> delivered_;
    int frame_ = 0;
    std::function<void(unsigned)> onTurn_;
};

TEST_F(ControlPanelTest, TurnsWaitUntilMoreThanTheWaitingTimeHasPassed) {
    struct Case {
        const char* why;
        int id;
        float frameSeconds;
        int deliveredFrame;  // the event reaches the front in frame 1
    };
    // The frame in which the event comes to the front adds nothing to its wait. At 100 ms, frames
    // 2 to 6 reach exactly 500, which is not enough, and frame 7 makes 600. At 16 ms, 32 frames
    // make 512, hence frame 33. The lead needs more than 250 and gets 300 in frame 4. A frame of
    // 16.9 ms counts as 16; with the fraction kept, the turn would already go in frame 31.
    const Case cases[] = {
        {"500 ms in frames of 100 ms: the sum must pass 500", 2, 0.1f, 7},
        {"500 ms in frames of 16 ms", 2, 0.016f, 33},
        {"a lead waits half as long", 1, 0.1f, 4},
        {"frame times are whole milliseconds", 2, 0.0169f, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        delivered_.clear();
        frame_ = 0;
        panel_->setSpeedMultiplier("fast_forward", 0.5f);
        ASSERT_EQ(panel_->getWaitingTime(), 500);
        if (c.id == 1) {
            queue(std::make_unique<TurnToLeadEvent>(1, CardCollection{}));
        } else {
            queue(std::make_unique<TurnToBeatEvent>(1, false, CardCollection{}, CardCollection{}));
        }
        frames(40, c.frameSeconds);
        EXPECT_EQ(delivered_, (std::vector<Delivery>{{c.id, c.deliveredFrame}}));
    }
}

TEST_F(ControlPanelTest, APlayShowsAtOnceAndTheTurnAfterItWaits) {
    panel_->setSpeedMultiplier("fast_forward", 0.5f);
    queue(std::make_unique<PassEvent>(3, CardCollection{}));
    queue(std::make_unique<TurnToBeatEvent>(0, false, CardCollection{}, CardCollection{}));
    frames(8, 0.1f);
    // The pass goes in frame 1 and the turn moves up in frame 2; frames 3 to 8 then add 600 ms,
    // the first sum above 500.
    EXPECT_EQ(delivered_, (std::vector<Delivery>{{4, 1}, {2, 8}}));
}

// A computer seat that finds its move at once (a forced pass) still keeps
// the table waiting for its thinking time; the user's moves go at once.
TEST_F(ControlPanelTest, AComputerMoveWaitsForTheThinkingTimeAfterItsTurn) {
    for (unsigned seat = 0; seat < 4; ++seat) {
        AiPlayer* player = AiPlayer::create(seat, PointMode::Casino);
        scene_->addChild(player);
        panel_->addPlayer(player);
    }
    // The user plays seat 0: its computer substitute is hidden.
    panel_->getBottomPlayer()->setVisible(false);
    gx::set<Data<DataKey::Difficulty>>(3u);
    panel_->setSpeedMultiplier("fast_forward", 0.5f);
    ASSERT_EQ(panel_->getThinkingTime(), 250);
    onTurn_ = [](unsigned seat) { queue(std::make_unique<PassEvent>(seat, CardCollection{})); };
    struct Case {
        unsigned seat;
        int passFrame;  // the turn goes in frame 7
    };
    // Both turns go in frame 7 and their passes are queued there. Seat 2 needs more than 250 ms,
    // so three further frames, 300 ms, bring it to frame 10; seat 0, whose computer player is
    // hidden, passes in the next frame.
    const Case cases[] = {{2, 10}, {0, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seat);
        delivered_.clear();
        frame_ = 0;
        queue(std::make_unique<TurnToBeatEvent>(c.seat, false, CardCollection{}, CardCollection{}));
        frames(12, 0.1f);
        EXPECT_EQ(delivered_, (std::vector<Delivery>{{2, 7}, {4, c.passFrame}}));
    }
}

TEST_F(ControlPanelTest, SpeedsAndDifficultiesSetTheWaitingTime) {
    struct Case {
        unsigned difficulty;
        float fastForward;
        unsigned speedButton;
        std::int64_t waiting;
    };
    // Each row sets the fast_forward factor anew, and it replaces the one before: the second row
    // reaches the full 1000 after the first had 0.5. The first product is 12.5, read as 12 whole
    // milliseconds; the third is 1000 x 0.3 x 0.25 and the fourth 1000 x 0.5 x 0.5.
    const Case cases[] = {
        {5, 0.5f, 0, 12},    // 1000 x 0.025 x 0.5
        {3, 1.0f, 3, 1000},  // no multiplier left
        {3, 0.3f, 1, 75},
        {1, 0.5f, 2, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waiting);
        gx::set<Data<DataKey::Difficulty>>(c.difficulty);
        panel_->setSpeedMultiplier("fast_forward", c.fastForward);
        panel_->onSpeedButtonPressed(c.speedButton);
        EXPECT_EQ(panel_->getWaitingTime(), c.waiting);
    }
    EXPECT_EQ(ControlPanel::getSpeedFactor(4), ControlPanel::getSpeedFactor(0)) << "two low bits";
}

TEST_F(ControlPanelTest, ADoubleSequenceTakesTheLeadOfALaterDeal) {
    struct Case {
        const char* why;
        std::array<const char*, 4> hands;
        bool firstDeal;
        unsigned nextPlayer;
        const char* required;
    };
    const Case cases[] = {
        {"seat 2 after the leader takes the lead with its pairs",
         {"3s 7c", "9s 9c", "4d 4h 5s 5c 6d 6h", "Kd"},
         false,
         2,
         "4d 4h 5s 5c 6d 6h"},
        {"the leader's own pairs change nothing",
         {"3s 7c", "4d 4h 5s 5c 6d 6h", "9s 9c", "Kd"},
         false,
         1,
         ""},
        {"nobody holds any", {"3s 7c", "9s 9c", "Jd", "Kd"}, false, 1, ""},
        {"the first deal is led with the three of spades",
         {"3s 7c", "9s 9c", "4d 4h 5s 5c 6d 6h", "Kd"},
         true,
         0,
         "3s"},
        {"seat 0 without the user plays it as a computer seat",
         {"4d 4h 5s 5c 6d 6h", "9s 9c", "3s", "Kd"},
         false,
         0,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::array<CardCollection, 4> hands;
        for (unsigned seat = 0; seat < 4; ++seat)
            hands[seat] = engine::tarn::parseCards(c.hands[seat]).cards;
        State state = StateBuilder(PointMode::Casino).setCardCollections(hands).build();
        // The built state is a first deal, where the holder of the three of spades leads and must
        // play it. A later deal is made from it by giving seat 1 the lead and dropping the
        // requirement, so seat 1 is the leader the rows speak of.
        if (!c.firstDeal) {
            state.setNextPlayerIndex(1);
            state.setRequiredCollection({});
        }
        auto& controller = static_cast<TarnController&>(*manager().getController());
        controller.loadGame(state);
        // Paused beforehand so that the check below proves checkCuopCai resumes the controller,
        // whether or not the lead changes hands.
        controller.pause();
        panel_->checkCuopCai();
        EXPECT_FALSE(controller.isPaused());
        EXPECT_EQ(controller.getCurrentState()->getNextPlayerIndex(), c.nextPlayer);
        EXPECT_EQ(controller.getCurrentState()->getRequiredCollection(),
                  engine::tarn::parseCards(c.required).cards);
        manager().getEventDispatcher()->clearEvents();
    }
}

// The user's result of a finishing move is stored in the same write as the
// deal after the move, never before it: a kill in between would otherwise
// resume the deal before the move and count the result again.
TEST_F(ControlPanelTest, AMovesSettlementReachesTheFileWithItsDeal) {
    auto& controller = static_cast<TarnController&>(*manager().getController());
    controller.newGame();
    controller.pause();
    // The new deal's own events are dropped, so that the move queued below is the first thing the
    // panel handles.
    manager().getEventDispatcher()->clearEvents();
    // The file as every write through the data layer leaves it.
    SaveFile file(folder_.file("thirteen-save.dx"), THIRTEEN_FILE_KEY);
    std::vector<nlohmann::json> versions;
    // At the lowest priority the observer is called after the handler that stores the value, so
    // each read sees that write. It is declared after file and versions, which its callback holds
    // by reference, and so is destroyed before them.
    gx::DataHandler observer(gx::DataHandler::LowestPriority);
    observer.setCallback(
        gx::DataHandler::Setter([&](unsigned, const std::string&, const std::string&) {
            versions.push_back(file.read());
        }));
    for (unsigned seat = 0; seat < 4; ++seat) {
        AiPlayer* player = AiPlayer::create(seat, PointMode::Casino);
        scene_->addChild(player);
        panel_->addPlayer(player);
    }
    panel_->setSpeedMultiplier("fast_forward", 0.5f);
    queue(std::make_unique<PlayEvent>(0u, CardCollection{}, CardCollection{}, CardCollection{},
                                      false));
    queue(std::make_unique<FinishedEvent>(0u, PlayerRanking::First, CardCollection{}));
    frames(10, 0.1f);
    // Adds the final file, so a write that bypasses the observer is checked as well.
    versions.push_back(file.read());
    const std::string wins = std::to_string(static_cast<unsigned>(DataKey::Wins));
    const std::string deal = std::to_string(static_cast<unsigned>(DataKey::SavedCasinoGame));
    for (std::size_t version = 0; version < versions.size(); ++version) {
        SCOPED_TRACE(version);
        // Either both keys are there or neither is; a version holding only the win or only the
        // deal is the state a kill must not find.
        EXPECT_EQ(versions[version].contains(wins), versions[version].contains(deal));
    }
    EXPECT_EQ(versions.back().value(wins, ""), "1");
}

// The opponents' chips belong to the chips match: a new points table draws
// its own opponents and leaves the saved chips match's seats their chips.
TEST_F(ControlPanelTest, OnlyAChipsTableSeatsOpponentsWithFreshChips) {
    struct Case {
        PointMode mode;
        bool fresh;
    };
    const Case cases[] = {{PointMode::Score, false}, {PointMode::Casino, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        ControlPanel* panel = ControlPanel::create(c.mode);
        scene_->addChild(panel);
        for (unsigned seat = 0; seat < 4; ++seat) {
            AiPlayer* player = AiPlayer::create(seat, c.mode);
            scene_->addChild(player);
            panel->addPlayer(player);
        }
        // None of these amounts lies between 30000 and 70000, so a chips table that kept the old
        // ones would be caught. The entry for seat 0 is not used.
        const long long kept[] = {0, 12345, -500, 0};
        for (unsigned seat = 1; seat < 4; ++seat)
            gx::set<Data<DataKey::Money>>(kept[seat], seat);
        panel->generatePlayerProfiles();
        panel->refreshProfile();
        for (unsigned seat = 1; seat < 4; ++seat) {
            SCOPED_TRACE(seat);
            const long long money = gx::get<Data<DataKey::Money>>(seat);
            if (c.fresh) {
                EXPECT_GE(money, 30 * 1000);
                EXPECT_LE(money, 70 * 1000);
            } else {
                EXPECT_EQ(money, kept[seat]);
            }
        }
        panel->removeFromParent();
    }
}

}  // namespace
}  // namespace lanterra
