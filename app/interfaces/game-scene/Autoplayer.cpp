/*
 * Plays the user's turn in small steps, at most one per frame, with update as the driver. A turn
 * goes from startSearch through polling the search to tapCards, and a later frame lets pressButton
 * finish it. Which step comes next is read from search_, tapped_ and actedThisTurn_. The continue
 * button and the offer of the lead are answered before the turn is looked at.
 */
#include "app/interfaces/game-scene/Autoplayer.h"

#include "app/interfaces/game-scene/ControlPanel.h"
#include "app/interfaces/game-scene/GameScene.h"
#include "app/interfaces/game-scene/HintAdvisor.h"
#include "app/interfaces/game-scene/TableController.h"
#include "app/interfaces/game-scene/nodes/UserPlayer.h"
#include "engine/tarn/ai/Ai.h"
#include "engine/tarn/ai/Difficulty.h"
#include "platform/core/base/Create.h"
#include "platform/ui/Button.h"

namespace lanterra {

using namespace engine::tarn;

namespace {

// As a tap does: up by this much over this long.
constexpr float TapDuration = 0.1f;
constexpr float TapDistance = 15.0f;

bool isShown(const stage::Node* node) {
    return node != nullptr && node->isVisible();
}

}  // namespace

Autoplayer* Autoplayer::create(GameScene* scene, int level) {
    auto* autoplayer = stage::makeAutoreleased<Autoplayer>();
    autoplayer->initWithScene(scene, level);
    return autoplayer;
}

bool Autoplayer::initWithScene(GameScene* scene, int level) {
    Node::init();
    scene_ = scene;
    level_ = level;
    scheduleUpdate();
    return true;
}

void Autoplayer::update(float) {
    if (isShown(scene_->getContinueButton())) {
        scene_->onContinueButtonPressed();
        return;
    }
    UserPlayer* user = scene_->getUser();
    if (user == nullptr || !user->isVisible())
        return;
    if (isShown(user->getTakeLeadButton())) {
        user->onKhongButtonPressed();
        return;
    }
    const State* state = getCurrentTarnState();
    if (!user->isOnTurn() || state == nullptr) {
        actedThisTurn_ = false;
        tapped_.reset();
        return;
    }
    // The seat can still be on turn for some frames after a press. The same table description
    // means wait; a different one means the turn has come back, and a new search may start.
    if (actedThisTurn_ && HintAdvisor::describeTurn(*state) == actedOn_)
        return;
    actedThisTurn_ = false;
    // The cards were raised on an earlier frame, so this one presses: tap and press never share a
    // frame.
    if (tapped_) {
        pressButton(user);
        return;
    }
    if (!search_) {
        startSearch(user);
        return;
    }
    if (auto move = search_->getComputedMove()) {
        search_.reset();
        tapCards(user, chooseAllowed(user, *move));
    }
}

void Autoplayer::startSearch(UserPlayer* user) {
    const State* state = getCurrentTarnState();
    if (state == nullptr || state->isOver() ||
        state->getNextPlayerIndex() != user->getPlayerIndex())
        return;
    const ControlPanel* panel = scene_->getControlPanel();
    // The panel's waiting time is in milliseconds, so 1500 gives 1.5; without a panel 1.0 is used.
    const double speed = panel != nullptr ? panel->getWaitingTime() / 1000.0 : 1.0;
    const SeatTiming timing = computeSeatTiming(speed, level_);
    search_ = std::make_unique<engine::core::GenericAi<State>>(
        createAi(Parameter::forLevel(level_, timing.thinking)));
    search_->computeMove(*state);
}

Action Autoplayer::chooseAllowed(UserPlayer* user, const Action& searched) const {
    // A pass is returned without asking verify, which judges a set of cards.
    if (searched.isPass() || user->verify(searched.getCollection()))
        return searched;
    const auto moves = user->getLegalMoves();
    for (const Action& move : moves) {
        if (!move.isPass() && user->verify(move.getCollection()))
            return move;
    }
    return Action{};
}

void Autoplayer::tapCards(UserPlayer* user, const Action& action) {
    user->raiseOnly(action.getCollection(), TapDuration, TapDistance);
    tapped_ = action;
}

void Autoplayer::pressButton(UserPlayer* user) {
    // Copied because the reset destroys the stored action. The turn is described before a handler
    // runs, since the press may change the table and later frames compare with the turn acted on.
    const Action action = *tapped_;
    tapped_.reset();
    actedThisTurn_ = true;
    if (const State* state = getCurrentTarnState())
        actedOn_ = HintAdvisor::describeTurn(*state);
    if (action.isPass()) {
        user->onPassButtonPressed();
        return;
    }
    const stage::Button* play = user->getPlayButton();
    if (play == nullptr || (play->isVisible() && play->isEnabled())) {
        user->onPlayButtonPressed();
    } else {
        // The seat refused what was tapped: look again on the next frame.
        actedThisTurn_ = false;
    }
}

}  // namespace lanterra
