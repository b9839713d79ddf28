/*
 * Turns key presses into calls of the same handlers the table's buttons use. A press passes
 * onKey's checks, then onButtonKey for the letters that have a button, then onCardKey for the
 * hand; the bool they return decides whether the event stops here. Playing and passing need both a
 * live button and isUsersMove. A hint may take several frames: hint sets hintPending_, and update
 * asks the advisor until it answers or the user's move is over.
 */
#include "app/interfaces/game-scene/TableKeys.h"

#include <string_view>

#include "app/interfaces/game-scene/ControlPanel.h"
#include "app/interfaces/game-scene/GameScene.h"
#include "app/interfaces/game-scene/TableController.h"
#include "app/interfaces/game-scene/cards/CardSprite.h"
#include "app/interfaces/game-scene/nodes/SeatTimings.h"
#include "app/interfaces/game-scene/nodes/UserPlayer.h"
#include "engine/tarn/ai/Difficulty.h"
#include "gx/dialog/DialogManager.h"
#include "platform/core/base/Create.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/events/KeyCode.h"
#include "platform/core/scene/Scene.h"
#include "platform/ui/Button.h"

namespace lanterra {

using stage::KeyCode;

namespace {

// The ranks in order from the three, as their keys type them; 0 and T are
// both the ten.
constexpr std::string_view RankKeys = "3456789tjqka2";

// A button inside a hidden parent still counts itself visible, so the walk checks each ancestor up
// to the root. Null skips the loop and gives false.
bool isLive(const stage::Widget* button) {
    for (const stage::Node* node = button; node != nullptr; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return button != nullptr && button->isEnabled();
}

}  // namespace

TableKeys* TableKeys::create(GameScene* scene) {
    auto* keys = stage::makeAutoreleased<TableKeys>();
    keys->initWithScene(scene);
    return keys;
}

bool TableKeys::initWithScene(GameScene* scene) {
    Node::init();
    scene_ = scene;
    return true;
}

void TableKeys::onEnter() {
    Node::onEnter();
    listener_ = stage::EventListenerKeyboard::create();
    listener_->onKeyPressed = [this](KeyCode code, stage::Event* event) {
        if (onKey(code))
            event->stopPropagation();
    };
    // The listener's lambda holds this, so onExit has to remove it before the node goes away. Each
    // new entry makes another listener.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
    scheduleUpdate();
}

void TableKeys::onExit() {
    if (listener_) {
        getEventDispatcher()->removeEventListener(listener_.get());
        listener_.reset();
    }
    unscheduleUpdate();
    Node::onExit();
}

// The position in RankKeys is the rank: 'j' is found at 8. '0' is turned into 't' first and gives
// 7. A key without a character, or with one outside the list, gives no rank.
std::optional<unsigned> TableKeys::rankOfKey(KeyCode code) {
    auto character = stage::characterOfKey(code);
    if (!character)
        return std::nullopt;
    const char c = *character == '0' ? 't' : *character;
    const auto rank = RankKeys.find(c);
    return rank == std::string_view::npos ? std::nullopt
                                          : std::optional<unsigned>(static_cast<unsigned>(rank));
}

// The seat's own flag lags behind the controller by the events still queued:
// right after a play both must agree, or P would pass for the next seat.
bool TableKeys::isUsersMove(const UserPlayer& user) {
    const engine::tarn::State* state = getCurrentTarnState();
    return state != nullptr && !state->isOver() && user.isOnTurn() &&
           state->getNextPlayerIndex() == user.getPlayerIndex();
}

bool TableKeys::isDialogOpen() const {
    auto* tree = gx::dialog::DialogManager::getInstance().getTree(getScene());
    return tree != nullptr && tree->getLevel() > 0;
}

// False leaves the event to other listeners, so no key is swallowed while a dialog is open, the
// user's seat is absent or this node is not running.
bool TableKeys::onKey(KeyCode code) {
    UserPlayer* user = scene_ != nullptr ? scene_->getUser() : nullptr;
    if (user == nullptr || !isRunning() || isDialogOpen())
        return false;
    if (auto character = stage::characterOfKey(code); character && onButtonKey(*user, *character))
        return true;
    return onCardKey(*user, code);
}

// True means that the letter belongs to a button, not that it did anything: P on a dead button or
// out of turn is still consumed. Only the other keys go on to onCardKey.
bool TableKeys::onButtonKey(UserPlayer& user, char key) {
    switch (key) {
        case 'p':
            if (isLive(user.getPassButton()) && isUsersMove(user))
                user.onPassButtonPressed();
            return true;
        case 's':
            if (isLive(scene_->getSortButton()))
                scene_->onSortButtonPressed();
            return true;
        case 'h':
            if (isLive(scene_->getHintButton()))
                hint();
            return true;
        case 'y':
            if (isLive(scene_->getHistoryButton()))
                scene_->onHistoryButtonPressed();
            return true;
        default:
            return false;
    }
}

// While the user's seat is hidden, as SeatBinder leaves it when the substitute plays, the card
// keys are not taken.
bool TableKeys::onCardKey(UserPlayer& user, KeyCode code) {
    CardSpriteCollection* collection = user.getCardSpriteCollection();
    if (collection == nullptr || !user.isVisible())
        return false;
    const auto& hand = collection->getCardSprites();
    switch (code) {
        case KeyCode::Left:
        case KeyCode::Right:
            focus_.move(hand, code == KeyCode::Left ? -1 : 1);
            return true;
        // Up and Down ask for a fixed state, so a second Up on a raised card changes nothing;
        // Space flips the present state.
        case KeyCode::Up:
        case KeyCode::Down:
            if (CardSprite* sprite = focus_.focused(hand))
                raise(user, sprite, code == KeyCode::Up);
            return true;
        case KeyCode::Space:
            if (CardSprite* sprite = focus_.focused(hand))
                raise(user, sprite, !sprite->isSelected());
            return true;
        case KeyCode::Enter:
            if (isLive(user.getPlayButton()) && isUsersMove(user))
                user.onPlayButtonPressed();
            return true;
        default:
            break;
    }
    const auto rank = rankOfKey(code);
    if (!rank)
        return false;
    // The focus moves to the raised card, so Up, Down and Space then act on it. When no card is
    // found nothing changes, yet the key is still taken.
    if (CardSprite* sprite = focus_.nextOfRank(hand, *rank)) {
        focus_.focus(hand, sprite);
        raise(user, sprite, true);
    }
    return true;
}

void TableKeys::raise(UserPlayer& user, CardSprite* sprite, bool raised) {
    // Only the hand's own cards, while they take touches: the same moments a
    // tap could raise them.
    if (user.isTouchListenerEnabled() && sprite->isSelected() != raised)
        user.setCardSelected(sprite, raised, timing::SelectDuration, timing::SelectDistance);
}

void TableKeys::hint() {
    UserPlayer* user = scene_->getUser();
    if (user == nullptr || !isUsersMove(*user))
        return;
    // The direct update(0) tries for an answer within this call instead of waiting for the next
    // frame. If there is none yet, the flag stays set and the scheduled updates go on asking.
    hintPending_ = true;
    update(0);
}

void TableKeys::update(float) {
    UserPlayer* user = scene_->getUser();
    // The focus is matched to the present hand on each frame, hint or no hint, because the hand
    // can change without a key press.
    if (user != nullptr && user->getCardSpriteCollection() != nullptr)
        focus_.refresh(user->getCardSpriteCollection()->getCardSprites());
    if (!hintPending_)
        return;
    const engine::tarn::State* state = getCurrentTarnState();
    // The user can play or pass before the hint is ready; the request is then dropped, not kept
    // for the next turn. Passing this check also proves that state is not null for the
    // dereferences below.
    if (user == nullptr || !isUsersMove(*user)) {
        hintPending_ = false;
        return;
    }
    const ControlPanel* panel = scene_->getControlPanel();
    // The panel's milliseconds become seconds, so a waiting time of 500 gives 0.5. Without a panel
    // the speed is one second.
    const double speed = panel != nullptr ? panel->getWaitingTime() / 1000.0 : 1.0;
    advisor_.ask(*state, engine::tarn::computeSeatTiming(speed, HintAdvisor::Level).thinking);
    if (auto action = advisor_.answer(*state)) {
        hintPending_ = false;
        showHint(*user, *action);
    }
}

// The hint is counted here, when it is shown, so a request that update dropped does not count. A
// pass also gets an indicator at the Pass button, since there is no card to point at.
void TableKeys::showHint(UserPlayer& user, const engine::tarn::Action& action) {
    user.raiseOnly(action.getCollection(), timing::SelectDuration, timing::SelectDistance);
    if (action.isPass())
        user.showActionIndicator(user.getPassButton());
    scene_->countHint();
}

}  // namespace lanterra
