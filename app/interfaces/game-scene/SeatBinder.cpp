/*
 * Swaps the user and the substitute on one seat. bind hides the substitute and gives its seat
 * index and profile to the user's node; unbind shows the substitute again with a fresh card count
 * and takes the user's node off the screen, the events and the deck. A null user seat skips the
 * user's half, a null deck only the deck step.
 */
#include "app/interfaces/game-scene/SeatBinder.h"

#include <algorithm>

#include "app/adapter/CardDeck.h"
#include "app/interfaces/game-scene/TableController.h"
#include "app/interfaces/game-scene/nodes/AiPlayer.h"
#include "app/interfaces/game-scene/nodes/UserPlayer.h"
#include "engine/core/ControllerManager.h"
#include "engine/tarn/StateEvents.h"
#include "platform/core/base/Log.h"

namespace lanterra {

using namespace engine::tarn;

void SeatBinder::bind(AiPlayer* player, bool refresh) {
    player->hide();
    player->unregisterEvents();
    // Must follow unregisterEvents, which would otherwise take this one listener away with the
    // rest.
    player->handleEvents<FinishedListener>(player, &AiPlayer::onFinished);
    if (userSeat_ != nullptr) {
        userSeat_->setPlayerIndex(player->getPlayerIndex());
        if (player->getProfile())
            userSeat_->setProfile(*player->getProfile());
        userSeat_->show();
        // The user may already be on the seat when bind runs: this check and the one on the deck
        // keep the node from being registered or added twice.
        if (!userSeat_->isRegistered())
            userSeat_->registerEvents();
        if (deck_ != nullptr && !userInDeck())
            deck_->addPlayer(userSeat_);
    }
    refreshMatch(refresh);
}

void SeatBinder::unbind(AiPlayer* player, bool refresh) {
    player->show();
    if (!player->isRegistered())
        player->registerEvents();
    // While the user held the seat the substitute heard only its finish:
    // its count of cards left is from the deal's start.
    if (const State* state = getCurrentTarnState())
        player->updateCounter(state->getCollection(player->getPlayerIndex()));
    if (userSeat_ != nullptr) {
        userSeat_->hide();
        userSeat_->unregisterEvents();
        if (deck_ != nullptr && userInDeck())
            deck_->removePlayer(userSeat_);
    }
    refreshMatch(refresh);
}

bool SeatBinder::userInDeck() const {
    const auto& players = deck_->getPlayers();
    return std::find(players.begin(), players.end(), userSeat_) != players.end();
}

void SeatBinder::refreshMatch(bool refresh) {
    if (!refresh)
        return;
    // The controller is used without a null check, so refresh may be true only while a match is
    // installed and not paused.
    auto* match = engine::core::ControllerManager::getInstance().getController().get();
    STAGE_ASSERT(!match->isPaused());
    match->refresh();
}

}  // namespace lanterra
