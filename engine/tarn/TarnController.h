#pragma once
// Runs one match at the table: keeps its history, turns commands and computed
// moves into new deals, queues their events for the table, asks for the next
// turn, thinks for the computer seats in the background and applies their
// moves, and keeps the running totals of the points mode. Created paused.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/ControllerProtocol.h"
#include "engine/core/GenericAiPack.h"
#include "engine/core/StateListenerList.h"
#include "engine/core/StateTree.h"
#include "engine/tarn/State.h"

namespace engine::tarn {

class TarnController : public core::ControllerProtocol {
public:
    using Totals = core::ControllerProtocol::Totals;
    static constexpr const char* kWaitingTimer = "waiting";

    explicit TarnController(PointMode mode);
    ~TarnController() override;

    void newGame() override;
    void demoGame(const Hands& hands) override;
    void continueGame() override;
    void loadGame(const State& state);
    void loadGame(const State& state, const Totals& totals);
    // Only ever handed this game's states: the table reads them back from
    // this controller or from its own saved games.
    void loadGame(const StateBase& state) override { loadGame(static_cast<const State&>(state)); }
    void loadGame(const StateBase& state, const Totals& totals) override {
        loadGame(static_cast<const State&>(state), totals);
    }
    void assignCollections(const Hands& hands) override;

    void resume() override;
    void pause() override { paused_ = true; }
    bool isPaused() const override { return paused_; }
    void step() override;
    bool canStep() const override;
    void undo() override;
    void redo() override;
    bool canUndo() const override;
    bool canRedo() const override;
    void refresh() override;

    void processCommand(const core::StateCommandProtocol<State>& command);
    void processCommand(const core::detail::StateCommandProtocolBase& command) override;
    bool canProcessCommand(const core::detail::StateCommandProtocolBase& command) const override;
    void play(CardCollection cards);
    void pass();
    void applyAction(const Action& action);
    // Whether the user may play these cards now.
    bool verify(CardCollection cards) const;

    void think(unsigned seat, std::int64_t first, std::int64_t second, int level) override;
    void nextTurn();
    void tryNextTurn();

    // Null before the first deal.
    const State* getCurrentState() const override {
        return stateTree_->getCurrentLeaf()->getState();
    }
    State* getCurrentState() override { return stateTree_->getCurrentLeaf()->getState(); }
    // The deal in play step by step as it was played, from its dealt hands
    // to now; empty when its start is not in the history (it was restored
    // part-way through).
    std::vector<const State*> getDealSteps() const;
    const Totals& getTotalPoints() const { return totalPoints_; }
    PointMode getPointMode() const { return pointMode_; }
    // The rules the next new match is dealt under; a loaded or continued
    // match keeps its own.
    const Rules& getRules() const { return rules_; }
    void setRules(const Rules& rules) { rules_ = rules; }
    bool isWaitingScheduled() const { return waitingScheduled_; }
    bool isStepping() const { return stepping_; }

private:
    void dropQueuedWork();
    void scheduleMove(const Action& action, std::int64_t delay);
    core::EventDispatcher& dispatcher() const;

    bool paused_ = true;
    bool stepping_ = false;
    bool waitingScheduled_ = false;
    Totals totalPoints_{};
    std::unique_ptr<core::StateTree<State>> stateTree_;
    std::unique_ptr<core::GenericAiPack<State>> aiPack_;
    std::unique_ptr<core::StateListenerList> listenerList_;
    PointMode pointMode_;
    Rules rules_{};
};

}  // namespace engine::tarn
