#pragma once
// Runs the deals of a visit to the table. Every frame it hands the queued
// state events to the table at a readable pace (turns and finishes wait, the
// rest shows at once) and runs the match timers. It starts, continues,
// restores and saves deals, seats the opponents with their profiles, money
// and thinking times, lets a seat holding a double sequence take the lead,
// decides whether the user or the computer substitute plays seat 0, counts
// the user's results, and carries the debug controls: pause, step, undo,
// redo, binding, debug display, emotions and speed.
// The pacing, the seats' profiles and times, the switch of seat 0, the
// saving, the lead check and the user's results each have a class of their
// own that the panel hands the work to.
#include <cstdint>
#include <string>
#include <vector>

#include "app/components/PlayerProfile.h"
#include "app/interfaces/game-scene/EventPacer.h"
#include "app/interfaces/game-scene/MatchSaver.h"
#include "app/interfaces/game-scene/SeatAssigner.h"
#include "app/interfaces/game-scene/SeatBinder.h"
#include "app/interfaces/game-scene/TableConstants.h"
#include "engine/tarn/ControllerListener.h"
#include "engine/tarn/State.h"
#include "platform/core/scene/Node.h"
#include "platform/reader/ReaderCallbacks.h"

namespace stage {
class Button;
}

namespace lanterra {

class AiPlayer;
class CardDeck;
class GameData;
class RankingBoard;
class RankingRow;
class UserPlayer;

class ControlPanel : public stage::Node,
                     public engine::tarn::ControllerListener,
                     public stage::MemberVariableAssigner,
                     public stage::SelectorResolver,
                     public stage::NodeLoaderListener {
public:
    using PointMode = engine::tarn::PointMode;
    using CardCollection = engine::tarn::CardCollection;

    static ControlPanel* create(PointMode mode);
    bool initWithParams(PointMode mode);

    bool onAssignCCBMemberVariable(stage::Ref* target, const std::string& name,
                                   stage::Node* node) override;
    bool onResolveSelector(stage::Ref* target, const std::string& selector,
                           stage::Node* node) override;
    void onNodeLoaded(stage::Node* node, stage::NodeLoader* loader) override;
    void onEnter() override;
    void onExit() override;
    void resume() override;

    // Wiring, by the scene.
    void setDeck(CardDeck* deck) { deck_ = deck; }
    void setUser(UserPlayer* user);
    void addPlayer(AiPlayer* player) { seats_.push_back(player); }
    void setRankingBoard(RankingBoard* board) { rankingBoard_ = board; }
    void addRankingRow(RankingRow* row) { rankingRows_.push_back(row); }
    AiPlayer* getBottomPlayer() const { return seats_.at(0); }
    UserPlayer* getUser() const { return userSeat_; }

    // Deals.
    void start();
    void restart();
    bool load();
    void load(const GameData& data);
    void save();
    void start0();

    // Seat 0: the user or the computer substitute.
    void bind(AiPlayer* player, bool refresh);
    void unbind(AiPlayer* player, bool refresh);
    void checkBottomPlayerFinishingState();

    // Taking the lead with a double sequence at the start of a deal.
    void checkCuopCai();
    void cuopCai(unsigned seat, const CardCollection& cards);
    void khongCuopCai();

    // Profiles and money.
    void refreshProfile();
    void generatePlayerProfiles();
    void assignProfiles();
    void updateUserProfile();
    void pairRankingWithPlayers();
    void registerPlayers();
    void registerRankings();
    void resetRankings();
    void flushRankings();
    void updateRankings();

    // Timing.
    void setSpeedMultiplier(const std::string& name, float value);
    void updateComputationTime();
    std::int64_t getWaitingTime() const { return seating_.getWaitingTime(); }
    std::int64_t getThinkingTime() const { return seating_.getThinkingTime(); }
    static float getSpeedFactor(unsigned button) { return speedFactors(button); }

    // Controller shortcuts.
    void undo();
    void redo();
    void step();

    void updateButtonState();
    void update(float seconds) override;
    void resetConfig();

    void registerEvents() override;
    void unregisterEvents() override;
    bool isRegistered() const override { return registered_; }

    // Debug panel.
    void onBindButtonPressed();
    void onEditButtonPressed() {}
    void onDebugButtonPressed();
    void onControlButtonPressed();
    void onUndoButtonPressed();
    void onRedoButtonPressed();
    void onStepButtonPressed();
    void onDisplayButtonPressed();
    void onEmoButtonPressed();
    void onSpeedButtonPressed(unsigned button);

    bool isUserBound() const { return userBound_; }
    const std::vector<PlayerProfile>& getProfiles() const { return seating_.getProfiles(); }
    PointMode getPointMode() const { return pointMode_; }
    stage::Node* getSubpanel() const { return subpanel_; }

private:
    template <class Listener>
    void handleEvents();
    static float speedFactors(unsigned button);
    void wireButtons();
    void queueBottomPlayerCheck();
    void runPendingBottomCheck();
    void setTitle(stage::Button* button, const char* title);
    void seatPlayers();
    void seatUser(bool finished);
    // The computer seat shown at that index, or null when the user plays it.
    AiPlayer* findPlayingComputer(unsigned seat) const;
    void showTurnComing(unsigned seat);

    PointMode pointMode_ = PointMode::Casino;
    bool userBound_ = false;
    bool registered_ = false;
    CardDeck* deck_ = nullptr;
    UserPlayer* userSeat_ = nullptr;
    std::vector<AiPlayer*> seats_;
    RankingBoard* rankingBoard_ = nullptr;
    std::vector<RankingRow*> rankingRows_;
    // Each keeps a view of the lists and pointers above, so it comes after them.
    SeatAssigner seating_{seats_, rankingRows_};
    MatchSaver saver_{seats_};
    SeatBinder binder_{userSeat_, deck_};
    EventPacer pacer_{{[this] { runPendingBottomCheck(); },
                       [this](unsigned seat) { showTurnComing(seat); },
                       [this](unsigned seat) { return findPlayingComputer(seat) != nullptr; }}};
    bool bottomCheckPending_ = false;
    unsigned speedStep_ = table::SpeedFactors.size() - 1;

    stage::Node* panel_ = nullptr;
    stage::Node* subpanel_ = nullptr;
    stage::Button* bindButton_ = nullptr;
    stage::Button* editButton_ = nullptr;
    stage::Button* debugButton_ = nullptr;
    stage::Button* undoButton_ = nullptr;
    stage::Button* controlButton_ = nullptr;
    stage::Button* redoButton_ = nullptr;
    stage::Button* stepButton_ = nullptr;
    stage::Button* speedButton_ = nullptr;
    stage::Button* displayButton_ = nullptr;
    stage::Button* emoButton_ = nullptr;
};

}  // namespace lanterra
