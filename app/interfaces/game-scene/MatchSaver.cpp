#include "app/interfaces/game-scene/MatchSaver.h"

#include "app/components/DataKey.h"
#include "app/components/DealArchive.h"
#include "app/components/GameClock.h"
#include "app/components/GameData.h"
#include "app/components/Preferences.h"
#include "app/interfaces/game-scene/EventPacer.h"
#include "app/interfaces/game-scene/TableController.h"
#include "app/interfaces/game-scene/nodes/AiPlayer.h"
#include "engine/core/ControllerManager.h"
#include "gx/data/Data.h"

namespace lanterra {

using namespace engine::tarn;

void MatchSaver::save(PointMode mode) {
    const State* state = getCurrentTarnState();
    if (state == nullptr)
        return;
    GameData data;
    data.setTotalPoints(getMatchTotals());
    data.setThirteenState(*state);
    data.setGameMode(mode);
    for (AiPlayer* seat : seats_) {
        if (seat->getProfile())
            data.setPlayerProfile(seat->getPlayerIndex(), *seat->getProfile());
    }
    Preferences::getInstance().saveGame(mode, data);
    if (mode == PointMode::Casino)
        gx::set<Data<DataKey::CasinoGameRunning>>(!state->isTerminal());
}

// A move's settlement (places, points, the end of the deal) reaches the
// stored money and statistics as its events are shown. The saved deal is
// the one before the move until every settlement event of the move has
// been shown, so a restart in between replays the move instead of paying
// it twice.
void MatchSaver::flushPendingSave(PointMode mode) {
    if (!savePending_)
        return;
    const auto& next =
        engine::core::ControllerManager::getInstance().getEventDispatcher()->getNextEvent();
    if (next && EventPacer::isSettlementEvent(next->getId()))
        return;
    savePending_ = false;
    save(mode);
}

void MatchSaver::commitHeld() {
    if (!savePending_)
        Preferences::current().commitHeld();
}

void MatchSaver::abandonMove() {
    if (savePending_)
        Preferences::current().dropHeld();
    savePending_ = false;
}

// A deal resumed part-way has lost its first moves with the run that
// played them: there is nothing whole to keep.
void MatchSaver::archiveFinishedDeal() {
    const TarnController* controller = getTarnController();
    if (controller == nullptr)
        return;
    const auto record =
        DealRecord::fromSteps(controller->getDealSteps(), GameClock::getInstance().now());
    if (record)
        DealArchive::getInstance().add(*record);
}

}  // namespace lanterra
