/*
 * Runs the user's own seat: it turns deal events and touches into raised cards, buttons,
 * indicators and finally a play or a pass. Event handlers first set turn_ and quickSelectArmed_,
 * then refresh the display from them, so the flags must be right before a refresh. Each change of
 * selection goes through selectCard or unselectCard, which checks the new selection against the
 * rules and updates the Play button and the refusal line. MoveSuggestions supplies the moves to
 * offer, SeatEffects the animations, and gestures_ receives the raw touches.
 */
#include "app/interfaces/game-scene/nodes/UserPlayer.h"

#include "app/components/DataKey.h"
#include "app/interfaces/game-scene/nodes/AvatarSprite.h"
#include "app/interfaces/game-scene/nodes/MoveSuggestions.h"
#include "app/interfaces/game-scene/nodes/PointsLabel.h"
#include "app/interfaces/game-scene/nodes/RefusalText.h"
#include "app/interfaces/game-scene/nodes/SeatTimings.h"
#include "app/services/ServiceLocator.h"
#include "app/widgets/MultilingualLabel.h"
#include "app/widgets/SceneBinding.h"
#include "engine/tarn/Checker.h"
#include "engine/tarn/TarnController.h"
#include "gx/action/Sequence.h"
#include "gx/data/Data.h"
#include "gx/data/DataHandler.h"
#include "platform/core/actions/ActionEase.h"
#include "platform/core/actions/MoveBy.h"
#include "platform/core/base/Create.h"
#include "platform/core/base/Log.h"
#include "platform/core/scene/Director.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"

namespace lanterra {

namespace {

using engine::tarn::Checker;

constexpr const char* EnglishPass = "btn-pass-en.png";
constexpr const char* EnglishPlay = "btn-play-en.png";
constexpr const char* VietnamesePass = "btn-pass-vi.png";
constexpr const char* VietnamesePlay = "btn-play-vi.png";

}  // namespace

UserPlayer* UserPlayer::create(PointMode mode) {
    auto* player = stage::makeAutoreleased<UserPlayer>();
    player->initWithParams(mode);
    return player;
}

bool UserPlayer::initWithParams(PointMode mode) {
    if (!stage::Widget::init())
        return false;
    // The callback captures this seat, so the observer is kept as a member and must not outlive
    // it.
    settingsObserver_ = makeSettingsObserver(
        [this](unsigned id, const std::string& value) { onSettingWritten(id, value); });
    setPositionType(PositionType::Percent);
    setPositionPercent({0.5f, 0.0f});
    // Seat 0 is the user throughout this class; the event handlers compare against a literal 0.
    setPlayerIndex(0);
    setRegistered(false);
    setPointMode(mode);
    sortOrder_ = SortOrder::ByValue;
    // No touches before the first deal.
    gestures_.listen();
    return true;
}

bool UserPlayer::onAssignCCBMemberVariable(stage::Ref*, const std::string& name,
                                           stage::Node* node) {
    // A node missing from the scene file leaves its member unset, so code using one of these needs
    // a null check, as in placeAvatars.
    return binding::assignMember(
        name, node,
        {LANTERRA_MEMBER(playButton_), LANTERRA_MEMBER(passButton_),
         LANTERRA_MEMBER(cuopCaiButton_), LANTERRA_MEMBER(khongButton_),
         LANTERRA_MEMBER(cardSpriteCollection_), LANTERRA_MEMBER(avatarSprite_),
         LANTERRA_MEMBER(moneyAvatarSprite_), LANTERRA_MEMBER(pointsLabel_),
         LANTERRA_MEMBER(emotionContainer_), LANTERRA_MEMBER(handSprite_),
         LANTERRA_MEMBER(specialCombinationIndicator_), LANTERRA_MEMBER(luckyStar_),
         LANTERRA_MEMBER(refusalLabel_)});
}

bool UserPlayer::onResolveSelector(stage::Ref*, const std::string& selector, stage::Node*) {
    return binding::resolveSelector(selector, {LANTERRA_HANDLER(UserPlayer::onPlayButtonPressed),
                                               LANTERRA_HANDLER(UserPlayer::onPassButtonPressed),
                                               LANTERRA_HANDLER(UserPlayer::onCuopCaiButtonPressed),
                                               LANTERRA_HANDLER(UserPlayer::onKhongButtonPressed)});
}

void UserPlayer::onNodeLoaded(stage::Node*, stage::NodeLoader*) {
    const float width = stage::Director::getInstance().getWinSize().width;
    // The limits depend on the window: one 480 points wide gives the hand 360, with cards at most
    // 50 apart.
    if (cardSpriteCollection_ != nullptr) {
        cardSpriteCollection_->setMaxWidth(timing::UserHandShareOfWidth * width);
        cardSpriteCollection_->setMaxDelta(timing::UserHandMaxDelta);
    }
    // These wait for an event of the deal to show them, whatever the scene file says.
    for (stage::Node* hidden : std::initializer_list<stage::Node*>{
             pointsLabel_, handSprite_, cuopCaiButton_, khongButton_, refusalLabel_})
        setShown(hidden, false);
    chooseAvatar(avatarSprite_, moneyAvatarSprite_);
    gestures_.setHand(cardSpriteCollection_);
    updateActionButton(gx::get<Data<DataKey::InterfaceLanguage>>());
    placeAvatars();
}

// The avatar sits at the left edge of the window; the hand and the strong-hand
// indicator start just right of it, so nothing covers the avatar.
void UserPlayer::placeAvatars() {
    const AvatarSprite* active = getActiveAvatar();
    if (active == nullptr)
        return;
    const float width = stage::Director::getInstance().getWinSize().width;
    // The seat stands at the middle of the window, so half the width to the left is the window's
    // edge. With a 480 window and an avatar 60 wide, the avatar starts at -230 and ends at -170,
    // the emotions centre on -200, the indicator starts at -167 and the hand at -160.
    const float avatarX = timing::UserAvatarMargin - width / 2;
    for (stage::Node* node :
         std::initializer_list<stage::Node*>{avatarSprite_, moneyAvatarSprite_}) {
        if (node != nullptr)
            node->setPositionX(avatarX);
    }
    // Emotions are centred on their container: over the avatar's middle, so
    // all of one shows.
    if (emotionContainer_ != nullptr)
        emotionContainer_->setPositionX(avatarX + active->getContentSize().width / 2);
    const float avatarRight = avatarX + active->getContentSize().width;
    if (cardSpriteCollection_ != nullptr)
        cardSpriteCollection_->setPositionX(avatarRight + timing::UserHandGap);
    if (specialCombinationIndicator_ != nullptr)
        specialCombinationIndicator_->setPositionX(avatarRight + timing::UserIndicatorGap);
}

void UserPlayer::onSettingWritten(unsigned id, const std::string& value) {
    // Settings arrive as text: "0" is Vietnamese and anything else counts as English.
    // updateActionButton likewise treats the enumerator of value 0 as Vietnamese, so the two must
    // stay in step.
    if (id == toId(DataKey::InterfaceLanguage))
        updateActionButton(value == "0" ? Language::Vietnamese : Language::English);
}

void UserPlayer::updateActionButton(Language language) {
    const bool vietnamese = static_cast<int>(language) == 0;
    if (passButton_ != nullptr)
        passButton_->loadTextureNormal(vietnamese ? VietnamesePass : EnglishPass,
                                       stage::Widget::TextureResType::Plist);
    if (playButton_ != nullptr)
        playButton_->loadTextureNormal(vietnamese ? VietnamesePlay : EnglishPlay,
                                       stage::Widget::TextureResType::Plist);
}

void UserPlayer::onExit() {
    stage::Widget::onExit();
    // The taunt's timer holds a pointer to emotionContainer_ and the deal events call into this
    // seat, so both end when the seat leaves the scene.
    stopEffectWaitingTooLong();
    unregisterEvents();
}

void UserPlayer::registerEvents() {
    handleDealEvents(this);
}

void UserPlayer::setProfile(const PlayerProfile& profile) {
    CardPlayer::setProfile(profile);
    // Both avatars get the profile, not just the active one, so neither keeps an earlier player's
    // data.
    for (AvatarSprite* avatar : {avatarSprite_, moneyAvatarSprite_}) {
        if (avatar != nullptr)
            avatar->setProfile(profile);
    }
}

void UserPlayer::show() {
    const float width = stage::Director::getInstance().getWinSize().width;
    // Placed by hand from here on: the drop must not be undone by the layout.
    setPositionType(PositionType::Absolute);
    // The seat starts 50 points below the window's bottom edge and the move lifts it by the same
    // 50, so it comes to rest at y = 0. The hand waves only after that.
    setPosition(width / 2, -timing::UserEnterDrop);
    runAction(gx::Sequence::create()
                  ->then(stage::ActionEase::elasticOut(
                      stage::MoveBy::create(timing::UserEnterDuration, {0, timing::UserEnterDrop}),
                      timing::UserEnterPeriod))
                  ->then([this] {
                      if (cardSpriteCollection_ != nullptr)
                          cardSpriteCollection_->playWavingAnimation();
                  }));
    setVisible(true);
    updateLuckyStar(gx::get<Data<DataKey::LuckyStar>>());
}

void UserPlayer::hide() {
    setVisible(false);
}

void UserPlayer::updateLuckyStar(bool shown) {
    if (luckyStar_ == nullptr)
        return;
    luckyStar_->setVisible(shown);
    // pulse adds actions without removing earlier ones, so repeated calls would stack them. The
    // old ones are stopped first.
    luckyStar_->stopAllActions();
    SeatEffects::pulse(luckyStar_);
}

stage::Vec2 UserPlayer::getDealingPosition() const {
    return convertToWorldSpace(getAnchorPointInPoints());
}

void UserPlayer::showChangedPoints(int points, bool doubled) {
    floatPoints(pointsLabel_, this, points, doubled, timing::UserPointsShift);
}

void UserPlayer::onDealingCardStarted() {
    setShown(handSprite_, false);
}

bool UserPlayer::isTouchListenerEnabled() const {
    return gestures_.isEnabled();
}

const std::vector<CardSprite*>& UserPlayer::handSprites() const {
    // The result is a reference, so the empty list has to outlive the call. Callers can loop over
    // the hand without checking whether there is one.
    static const std::vector<CardSprite*> none;
    return cardSpriteCollection_ != nullptr ? cardSpriteCollection_->getCardSprites() : none;
}

// --- selection ---

void UserPlayer::selectCard(CardSprite* sprite, float duration, float distance) {
    // A raised card must not rise again: the move is relative, and a second one would leave it 30
    // points up instead of 15.
    if (sprite->isSelected())
        return;
    sprite->setSelected(true);
    // The flag has to be set first, because the selection checked here is gathered from the
    // selected sprites.
    updatePlayingState(turn_, getSelectedCardCollection());
    // A duration of zero changes the selection without moving the sprite, for a caller that places
    // the card itself.
    if (duration > 0)
        sprite->runAction(stage::MoveBy::create(duration, {0, distance}));
}

void UserPlayer::unselectCard(CardSprite* sprite, float duration, float distance) {
    if (!sprite->isSelected())
        return;
    sprite->setSelected(false);
    updatePlayingState(turn_, getSelectedCardCollection());
    // The distance must equal the one the card was raised by, or it will not return to its row.
    if (duration > 0)
        sprite->runAction(stage::MoveBy::create(duration, {0, -distance}));
}

void UserPlayer::setCardSelected(CardSprite* sprite, bool selected, float duration,
                                 float distance) {
    if (selected) {
        selectCard(sprite, duration, distance);
        return;
    }
    // The look is restored even for a card that was not selected, where unselectCard returns at
    // once.
    sprite->setOpacity(255);
    sprite->setColor(stage::Color3B::white());
    unselectCard(sprite, duration, distance);
}

std::vector<CardSprite*> UserPlayer::getSelectedCardSprites() const {
    return cardSpriteCollection_ != nullptr ? cardSpriteCollection_->getSelectedCardSprites()
                                            : std::vector<CardSprite*>{};
}

UserPlayer::CardCollection UserPlayer::getSelectedCardCollection() const {
    return cardSpriteCollection_ != nullptr ? cardSpriteCollection_->getSelectedCardCollection()
                                            : CardCollection{};
}

void UserPlayer::raiseOnly(const CardCollection& cards, float duration, float distance) {
    // Makes the raised cards exactly those of the hand found in `cards`. Cards already in the
    // right position do not move.
    for (CardSprite* sprite : handSprites())
        setCardSelected(sprite, cards.contains(sprite->getCard()), duration, distance);
}

void UserPlayer::selectCards(const CardCollection& cards) {
    // Only adds to the selection; cards already raised stay up, unlike in raiseOnly.
    for (CardSprite* sprite : handSprites()) {
        if (cards.contains(sprite->getCard()))
            selectCard(sprite, timing::SelectDuration, timing::SelectDistance);
    }
}

bool UserPlayer::quickSelect() {
    // The first possible move that holds the raised cards supplies the rest. The result tells
    // whether such a move was found, not whether any card had to move.
    const CardCollection move =
        MoveSuggestions::completeSelection(getPossibleMoves(), getSelectedCardCollection());
    selectCards(move);
    return !move.empty();
}

bool UserPlayer::tryQuickSelect() {
    if (!quickSelectArmed_)
        return false;
    // Completion is tried once for each arming. The flag drops even if no move fits, so later
    // selections in the turn are left as the user made them.
    quickSelectArmed_ = false;
    return quickSelect();
}

void UserPlayer::autoSelectSpecialCombination(const CardCollection&,
                                              const CardCollection& winning) {
    // When there is no chop the collection is empty and no card rises.
    selectCards(MoveSuggestions::findChop(getPossibleMoves(), winning, getRuleSet()));
}

void UserPlayer::resetCardLooks() {
    for (CardSprite* sprite : handSprites()) {
        sprite->setOpacity(255);
        sprite->setColor(stage::Color3B::white());
        unselectCard(sprite, timing::SelectDuration, timing::SelectDistance);
    }
}

void UserPlayer::sortCards() {
    resetCardLooks();
    // Steps through the orders by their numeric values, 0, 1, 2 and back to 0, so SortOrder must
    // keep exactly these three values for the cycle to work.
    sortOrder_ = static_cast<SortOrder>((static_cast<unsigned>(sortOrder_) + 1) % 3);
    if (cardSpriteCollection_ != nullptr)
        cardSpriteCollection_->sort(sortOrder_);
}

void UserPlayer::onAutoArrangeButtonPressed() {
    gestures_.toggleMode();
    // Changing the gesture mode also drops the selection, so nothing raised in one mode carries
    // over to the other.
    resetCardLooks();
}

// --- playing ---

bool UserPlayer::verify(const CardCollection& selection) const {
    return getRefusal(selection) == engine::tarn::Refusal::None;
}

engine::tarn::Refusal UserPlayer::getRefusal(const CardCollection& selection) const {
    // After taking the lead, a selection that passes is3DoiThong is accepted without asking the
    // usual rules, which have a refusal for leading with three pairs. Any other selection is still
    // checked.
    if (leadTaken_ && Checker::is3DoiThong(selection))
        return engine::tarn::Refusal::None;
    const auto* controller = getTarnController();
    const auto* state = controller != nullptr ? controller->getCurrentState() : nullptr;
    // Without a state nothing can be played. Empty blocks the Play button yet has no text, so no
    // reason is displayed.
    if (state == nullptr)
        return engine::tarn::Refusal::Empty;
    return engine::tarn::RefusalReason::of(*state, getPlayerIndex(), selection);
}

// One line beside the buttons says why Play stays grey.
void UserPlayer::showRefusal(bool turn, const CardCollection& selection) {
    if (refusalLabel_ == nullptr)
        return;
    const auto* controller = getTarnController();
    const auto* state = controller != nullptr ? controller->getCurrentState() : nullptr;
    // Outside the user's turn the text is empty, which hides the label and any line left from an
    // earlier selection.
    const RefusalText text =
        turn && state != nullptr ? RefusalText::of(getRefusal(selection), *state) : RefusalText{};
    refusalLabel_->setVisible(!text.key.empty());
    if (!text.key.empty())
        refusalLabel_->setKey(text.key, text.arguments);
}

void UserPlayer::updatePlayingState(bool turn, const CardCollection& selection) {
    if (playButton_ != nullptr) {
        playButton_->setVisible(turn);
        // The rules are consulted only during the user's turn; at other times the button is hidden
        // and its enabled state does not matter.
        if (turn)
            playButton_->setEnabled(!selection.empty() && verify(selection));
    }
    showRefusal(turn, selection);
    for (AvatarSprite* avatar : {avatarSprite_, moneyAvatarSprite_}) {
        if (avatar == nullptr)
            continue;
        if (turn)
            avatar->showBorder();
        else
            avatar->hideBorder();
    }
}

void UserPlayer::updatePlayingState(bool turn) {
    updatePlayingState(turn, getSelectedCardCollection());
}

void UserPlayer::onPlayButtonPressed() {
    playSelectedCardSprites();
}

void UserPlayer::playSelectedCardSprites() {
    const auto selected = getSelectedCardSprites();
    if (!selected.empty())
        playCardSprites(selected);
}

void UserPlayer::playCardSprites(const std::vector<CardSprite*>& sprites) {
    CardCollection selection;
    for (const CardSprite* sprite : sprites)
        selection.insert(sprite->getCard());
    // The Play button is enabled only for accepted selections, so a refusal here means a caller
    // skipped that check. Returning keeps both the table and the hand unchanged. The check must
    // come before play, since it reads leadTaken_, which onPlay clears.
    if (!verify(selection)) {
        STAGE_ASSERT_FAIL();
        return;
    }
    play(selection);
    if (cardSpriteCollection_ == nullptr)
        return;
    // Goes by card values, not by the sprites passed in, so no sprite pointer is used after its
    // card has been removed. A hand holds at most 13 cards, which bounds the list.
    for (Card card : engine::getCards<13>(selection))
        cardSpriteCollection_->removeCard(card);
    cardSpriteCollection_->rearrange(timing::PlayedRearrange,
                                     CardSpriteCollection::getDefaultCardComparator(), true);
}

void UserPlayer::onPassButtonPressed() {
    // Passing gives up the right to lead with three pairs, so the flag falls before the pass is
    // sent.
    leadTaken_ = false;
    ServiceLocator::getAudio()->playSoundEffect(SoundEffect::ButtonClick);
    pass();
}

void UserPlayer::updatePassingState(bool shown) {
    setShown(passButton_, shown);
}

// --- taking the lead ---

void UserPlayer::showUICuopCai() {
    // The two buttons form one question: both appear together, and answering with either hides
    // both.
    setShown(cuopCaiButton_, true);
    setShown(khongButton_, true);
}

void UserPlayer::onCuopCaiButtonPressed() {
    // Set before the callback runs, so that any check of the selection it sets off already accepts
    // the three pairs. The flag lasts until the user plays or presses Pass.
    leadTaken_ = true;
    if (getTakeLeadFunction())
        getTakeLeadFunction()(0, CardCollection{});
    setShown(cuopCaiButton_, false);
    setShown(khongButton_, false);
}

void UserPlayer::onKhongButtonPressed() {
    if (getDeclineFunction())
        getDeclineFunction()();
    setShown(cuopCaiButton_, false);
    setShown(khongButton_, false);
}

// --- indicators and effects ---

void UserPlayer::updateSpecialCombinationIndicator(const CardCollection& hand) {
    // An empty hand hides the indicator without looking for combinations.
    setShown(specialCombinationIndicator_,
             !hand.empty() && !MoveSuggestions::findStrongCards(hand).empty());
}

void UserPlayer::updateSpecialCombinationIndicatorAnimation(const CardCollection& hand,
                                                            const CardCollection& winning) {
    // A hidden indicator gets no animation. One that is shown pulses only if the hand may answer
    // the cards on the table, so owning a strong combination is not enough.
    if (!isShown(specialCombinationIndicator_))
        return;
    if (MoveSuggestions::hasStrongAnswer(hand, winning, getRuleSet()))
        playSpecialCombinationIndicatorAnimation();
    else
        stopSpecialCombinationIndicatorAnimation();
}

void UserPlayer::playSpecialCombinationIndicatorAnimation() {
    if (specialCombinationIndicator_ == nullptr)
        return;
    // Stopping first prevents stacked pulses. Scale and angle need no reset here, as the new pulse
    // moves to fixed values from wherever the marker stands.
    specialCombinationIndicator_->stopAllActions();
    SeatEffects::pulse(specialCombinationIndicator_);
}

void UserPlayer::stopSpecialCombinationIndicatorAnimation() {
    if (specialCombinationIndicator_ != nullptr)
        SeatEffects::stopPulse(specialCombinationIndicator_);
}

void UserPlayer::showSpecialCombinationIndicator() {
    setShown(specialCombinationIndicator_, true);
}

void UserPlayer::hideSpecialCombinationIndicator() {
    setShown(specialCombinationIndicator_, false);
}

void UserPlayer::blinkSpecialCombinations(const CardCollection& hand) {
    // This looks through the current hand sprites, so the hand must already be on show.
    SeatEffects::blink(handSprites(), MoveSuggestions::findStrongCards(hand));
}

void UserPlayer::updateActionIndicator(bool turn) {
    if (!turn) {
        hideActionIndicator();
        return;
    }
    // When there are cards to beat, a single legal move is the pass, the same test onTurnToBeat
    // uses to pass by itself. The arrow then points at Pass, otherwise at Play.
    showActionIndicator(getLegalMoves().size() == 1 ? passButton_ : playButton_);
}

void UserPlayer::showActionIndicator(stage::Button* button) {
    effects_.pointAt(button);
}

void UserPlayer::hideActionIndicator() {
    effects_.hideArrow();
}

void UserPlayer::doEffectWaitingTooLong() {
    effects_.startWaitingTaunt(emotionContainer_);
}

void UserPlayer::stopEffectWaitingTooLong() {
    effects_.stopWaitingTaunt();
}

void UserPlayer::doEffectAlmostCong() {
    const auto* controller = getTarnController();
    const auto* state = controller ? controller->getCurrentState() : nullptr;
    // The worried face needs a running deal to judge; with no controller or state nothing is
    // shown.
    if (state != nullptr && SeatEffects::isAlmostFrozen(*state))
        SeatEffects::showWorry(emotionContainer_);
}

// --- touch ---

void UserPlayer::toggleCard(CardSprite* sprite) {
    ServiceLocator::getAudio()->playSoundEffect(SoundEffect::ButtonClick);
    setCardSelected(sprite, !sprite->isSelected(), timing::SelectDuration, timing::SelectDistance);
}

bool UserPlayer::afterTap() {
    // The result is the reverse of what one might expect: true when completion was not armed,
    // false when this tap used it up, even if no move was found.
    if (!quickSelectArmed_)
        return true;
    quickSelectArmed_ = false;
    quickSelect();
    return false;
}

bool UserPlayer::onTouchBegan(stage::Touch* touch, stage::Event*) {
    return gestures_.began(*touch);
}

void UserPlayer::onTouchMoved(stage::Touch* touch, stage::Event*) {
    gestures_.moved(*touch);
}

void UserPlayer::onTouchEnded(stage::Touch*, stage::Event*) {
    gestures_.ended();
}

void UserPlayer::onTouchCancelled(stage::Touch*, stage::Event*) {}

// --- events ---

void UserPlayer::onNewGame(unsigned firstSeat, const engine::tarn::Hands& hands) {
    gestures_.setEnabled(true);
    // The deal alone gives nobody the turn; onTurnToLead or onTurnToBeat sets the flag afterwards.
    turn_ = false;
    const CardCollection hand = hands[0];
    updateSpecialCombinationIndicator(hand);
    showHand(cardSpriteCollection_, hand);
    blinkSpecialCombinations(hand);
    setShown(playButton_, false);
    for (AvatarSprite* avatar : {avatarSprite_, moneyAvatarSprite_}) {
        if (avatar != nullptr)
            avatar->hideBorder();
    }
    setShown(passButton_, false);
    showMoneyInCasino();
    // Has to follow showHand, so that the sprites turned face up and cleared of tint are those of
    // the new hand.
    for (CardSprite* sprite : handSprites()) {
        sprite->setState(CardState::Face);
        sprite->setColor(stage::Color3B::white());
    }
    if (firstSeat == 0)
        blinkSpecialCombinations(hand);
}

void UserPlayer::onTurnToLead(unsigned seat, const CardCollection&) {
    if (seat == 0)
        turn_ = true;
    updatePlayingState(turn_);
    // A leader has nothing to pass on, so Pass and its arrow stay hidden. Only a turn to beat
    // offers them.
    setShown(passButton_, false);
    hideActionIndicator();
    setShown(handSprite_, false);
}

void UserPlayer::onTurnToBeat(unsigned seat, bool passed, const CardCollection& hand,
                              const CardCollection& winning) {
    if (seat == 0) {
        // With `passed` set and a single legal move there is nothing to decide, so the seat passes
        // for the user. The flags are cleared first, so handlers reached through pass() do not see
        // an open turn.
        if (passed && getLegalMoves().size() == 1) {
            turn_ = false;
            quickSelectArmed_ = false;
            pass();
        } else {
            turn_ = true;
            quickSelectArmed_ = true;
            updateSpecialCombinationIndicatorAnimation(hand, winning);
            // Runs after turn_ is set, because raising a card refreshes the Play button from that
            // flag. Set later, the chop would rise with the button still hidden.
            autoSelectSpecialCombination(hand, winning);
        }
    }
    afterMove(seat);
    if (seat != 0)
        return;
    ServiceLocator::getAudio()->playSoundEffect(SoundEffect::YourTurn);
    doEffectWaitingTooLong();
    doEffectAlmostCong();
}

void UserPlayer::afterMove(unsigned) {
    // All three refreshes read turn_, so a handler must update it before calling this. The seat
    // argument plays no part.
    updatePlayingState(turn_);
    updatePassingState(turn_);
    updateActionIndicator(turn_);
}

void UserPlayer::onPlay(unsigned seat, const CardCollection&, const CardCollection&,
                        const CardCollection& hand, bool) {
    if (seat == 0) {
        // The user's play closes the turn: the right to lead with three pairs, the armed
        // completion, the pulse and the taunt all end here. `hand` is used to decide whether the
        // indicator still has a combination to announce.
        leadTaken_ = false;
        turn_ = false;
        quickSelectArmed_ = false;
        updateSpecialCombinationIndicator(hand);
        stopSpecialCombinationIndicatorAnimation();
        stopEffectWaitingTooLong();
    }
    afterMove(seat);
}

void UserPlayer::showPassMarker() {
    const auto& sprites = handSprites();
    if (handSprite_ == nullptr || sprites.empty())
        return;
    // For 13 cards this is index 6, the exact middle; for 4 it is index 1, the left of the two
    // middle cards.
    const CardSprite* middle = sprites[(sprites.size() - 1) / 2];
    // The card's position is relative to its own parent, so it goes through world space to reach
    // the seat's coordinates, where the marker is placed.
    handSprite_->setPosition(
        convertToNodeSpace(middle->getParent()->convertToWorldSpace(middle->getPosition())));
    handSprite_->setVisible(true);
}

void UserPlayer::onPass(unsigned seat, const CardCollection& hand) {
    if (seat == 0) {
        turn_ = false;
        quickSelectArmed_ = false;
        updateSpecialCombinationIndicator(hand);
        stopSpecialCombinationIndicatorAnimation();
        // The marker stays over the hand until onDealingCardStarted or onTurnToLead hides it.
        showPassMarker();
        ServiceLocator::getAudio()->playSoundEffect(SoundEffect::Pass);
    }
    afterMove(seat);
    if (seat != 0)
        return;
    stopEffectWaitingTooLong();
    if (longStraight_)
        showEmotion(-2);
}

void UserPlayer::onGameOver() {
    // Touches stay off until onNewGame, or a snapshot of a deal that is still running.
    gestures_.setEnabled(false);
}

void UserPlayer::onStateSnapshot(const engine::tarn::State& state) {
    // A restored deal is not dealt again: its hand takes touches from here.
    gestures_.setEnabled(!state.isOver());
    // A finished deal may still name a next player, so being over is tested first and no turn is
    // given.
    turn_ = !state.isOver() && state.getNextPlayerIndex() == 0;
    const CardCollection hand = state.getCollection(0);
    const bool newRound = state.isNewRound();
    // Rebuilds the flags the missed turn events would have set. On a new round there is nothing to
    // beat, so neither the pulse nor completion applies; when beating, both do; out of turn,
    // completion is off.
    if (turn_ && newRound) {
        stopSpecialCombinationIndicatorAnimation();
        quickSelectArmed_ = false;
    } else if (turn_) {
        quickSelectArmed_ = true;
        updateSpecialCombinationIndicatorAnimation(hand, state.getWinningCollection());
    } else {
        quickSelectArmed_ = false;
    }
    // Pass and the arrow appear only when there is something to beat, as they do after the live
    // turn events.
    updatePassingState(turn_ && !newRound);
    updateActionIndicator(turn_ && !newRound);
    updatePlayingState(turn_);
    updateSpecialCombinationIndicator(hand);
    showHand(cardSpriteCollection_, hand);
    showMoneyInCasino();
    // The chips of the deal so far already reached the stored money as their
    // points events arrived, so a restored deal only shows them.
    const long long money = getChangedMoney(state.getPoints(0), getPointMode());
    showChangedPoints(static_cast<int>(money), true);
    blinkSpecialCombinations(hand);
}

std::vector<std::string> UserPlayer::getVisibleMarkers() const {
    return listShownMarkers({{handSprite_, "handSprite"},
                             {specialCombinationIndicator_, "specialCombinationIndicator"},
                             {luckyStar_, "luckyStar"},
                             {getActionIndicator(), "actionIndicator"},
                             {cuopCaiButton_, "cuopCaiButton"},
                             {khongButton_, "khongButton"}});
}

}  // namespace lanterra
