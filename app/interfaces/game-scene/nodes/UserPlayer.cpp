#include "app/interfaces/game-scene/nodes/UserPlayer.h"

#include <cfloat>
#include <cmath>
#include <random>

#include "app/components/DataKey.h"
#include "app/interfaces/game-scene/nodes/AvatarSprite.h"
#include "app/interfaces/game-scene/nodes/Emotion.h"
#include "app/interfaces/game-scene/nodes/EmotionUtils.h"
#include "app/interfaces/game-scene/nodes/PointsLabel.h"
#include "app/interfaces/game-scene/nodes/SeatTimings.h"
#include "app/services/ServiceLocator.h"
#include "app/widgets/SceneBinding.h"
#include "engine/tarn/Checker.h"
#include "engine/tarn/Generator.h"
#include "engine/tarn/TarnController.h"
#include "gx/action/Sequence.h"
#include "gx/data/Data.h"
#include "gx/data/DataHandler.h"
#include "platform/core/actions/ActionEase.h"
#include "platform/core/actions/Blink.h"
#include "platform/core/actions/MoveBy.h"
#include "platform/core/actions/MoveTo.h"
#include "platform/core/actions/RepeatForever.h"
#include "platform/core/actions/RotateTo.h"
#include "platform/core/actions/ScaleTo.h"
#include "platform/core/base/Create.h"
#include "platform/core/base/Log.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/events/EventListenerTouchOneByOne.h"
#include "platform/core/events/Touch.h"
#include "platform/core/scene/Director.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"

namespace lanterra {

namespace {

using engine::tarn::Checker;
using engine::tarn::find_all_tag;
using engine::tarn::Generator;

constexpr const char* ArrowFrame = "indicator-arrow.png";
constexpr const char* EnglishPass = "btn-pass-en.png";
constexpr const char* EnglishPlay = "btn-play-en.png";
constexpr const char* VietnamesePass = "btn-pass-vi.png";
constexpr const char* VietnamesePlay = "btn-play-vi.png";

void setShown(stage::Node* node, bool shown) {
    if (node != nullptr)
        node->setVisible(shown);
}

bool isShown(const stage::Node* node) {
    return node != nullptr && node->isVisible();
}

// Grows and shrinks, and rocks from side to side, until stopped.
void runPulse(stage::Node* node) {
    node->runAction(stage::RepeatForever::create(
        gx::Sequence::create()
            ->then(stage::ScaleTo::create(timing::PulseHalf, timing::PulseScale))
            ->then(stage::ScaleTo::create(timing::PulseHalf, 1.0f))));
    node->runAction(stage::RepeatForever::create(
        gx::Sequence::create()
            ->then(stage::RotateTo::create(timing::RockHalf, timing::RockAngle))
            ->then(stage::RotateTo::create(timing::RockHalf, -timing::RockAngle))));
}

stage::Rect worldBox(const stage::Node* node) {
    const stage::Size size = node->getContentSize();
    const stage::Vec2 a = node->convertToWorldSpace({0, 0});
    const stage::Vec2 b = node->convertToWorldSpace({size.width, size.height});
    return stage::Rect{{std::min(a.x, b.x), std::min(a.y, b.y)},
                       {std::fabs(b.x - a.x), std::fabs(b.y - a.y)}};
}

bool contains(const stage::Node* node, const stage::Vec2& world) {
    const stage::Vec2 local = node->convertToNodeSpace(world);
    const stage::Size size = node->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

bool intersects(const stage::Rect& a, const stage::Rect& b) {
    return a.origin.x <= b.origin.x + b.size.width && b.origin.x <= a.origin.x + a.size.width &&
           a.origin.y <= b.origin.y + b.size.height && b.origin.y <= a.origin.y + a.size.height;
}

// The union of every four of a kind and every run of pairs in the hand.
engine::tarn::CardCollection strongCards(const engine::tarn::CardCollection& hand) {
    engine::tarn::CardCollection strong;
    const Generator generator(hand);
    auto add = [&](const engine::tarn::CardCollection& c) { strong |= c; };
    generator.findFoaks(add, find_all_tag{});
    generator.findDoubleSequences(add, find_all_tag{},
                                  Generator::getDefaultDoubleSequencePredicate());
    return strong;
}

}  // namespace

UserPlayer* UserPlayer::create(PointMode mode) {
    auto* player = stage::makeAutoreleased<UserPlayer>();
    player->initWithParams(mode);
    return player;
}

bool UserPlayer::initWithParams(PointMode mode) {
    if (!stage::Widget::init())
        return false;
    settingsObserver_ = makeSettingsObserver(
        [this](unsigned id, const std::string& value) { onSettingWritten(id, value); });
    setPositionType(PositionType::Percent);
    setPositionPercent({0.5f, 0.0f});
    setPlayerIndex(0);
    setRegistered(false);
    setPointMode(mode);
    selectMode_ = true;
    sortOrder_ = SortOrder::ByValue;
    auto* listener = stage::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](stage::Touch* t, stage::Event* e) {
        return onTouchBegan(t, e);
    };
    listener->onTouchMoved = [this](stage::Touch* t, stage::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](stage::Touch* t, stage::Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](stage::Touch* t, stage::Event* e) {
        onTouchCancelled(t, e);
    };
    // No touches before the first deal.
    listener->setEnabled(false);
    stage::Director::getInstance().getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
    touchListener_ = gx::make_unique_listener(listener);
    return true;
}

bool UserPlayer::onAssignCCBMemberVariable(stage::Ref*, const std::string& name,
                                           stage::Node* node) {
    return binding::assignMember(
        name, node,
        {LANTERRA_MEMBER(playButton_), LANTERRA_MEMBER(passButton_),
         LANTERRA_MEMBER(cuopCaiButton_), LANTERRA_MEMBER(khongButton_),
         LANTERRA_MEMBER(cardSpriteCollection_), LANTERRA_MEMBER(avatarSprite_),
         LANTERRA_MEMBER(moneyAvatarSprite_), LANTERRA_MEMBER(pointsLabel_),
         LANTERRA_MEMBER(emotionContainer_), LANTERRA_MEMBER(handSprite_),
         LANTERRA_MEMBER(specialCombinationIndicator_), LANTERRA_MEMBER(luckyStar_)});
}

bool UserPlayer::onResolveSelector(stage::Ref*, const std::string& selector, stage::Node*) {
    return binding::resolveSelector(selector, {LANTERRA_HANDLER(UserPlayer::onPlayButtonPressed),
                                               LANTERRA_HANDLER(UserPlayer::onPassButtonPressed),
                                               LANTERRA_HANDLER(UserPlayer::onCuopCaiButtonPressed),
                                               LANTERRA_HANDLER(UserPlayer::onKhongButtonPressed)});
}

void UserPlayer::onNodeLoaded(stage::Node*, stage::NodeLoader*) {
    const float width = stage::Director::getInstance().getWinSize().width;
    if (cardSpriteCollection_ != nullptr) {
        cardSpriteCollection_->setMaxWidth(timing::UserHandShareOfWidth * width);
        cardSpriteCollection_->setMaxDelta(timing::UserHandMaxDelta);
    }
    for (stage::Node* hidden : std::initializer_list<stage::Node*>{pointsLabel_, handSprite_,
                                                                   cuopCaiButton_, khongButton_})
        setShown(hidden, false);
    activeAvatar_ = chooseAvatar(avatarSprite_, moneyAvatarSprite_);
    updateActionButton(gx::get<Data<DataKey::InterfaceLanguage>>());
    placeAvatars();
}

// The avatar sits at the left edge of the window; the hand and the strong-hand
// indicator start just right of it, so nothing covers the avatar.
void UserPlayer::placeAvatars() {
    if (activeAvatar_ == nullptr)
        return;
    const float width = stage::Director::getInstance().getWinSize().width;
    const float avatarX = timing::UserAvatarMargin - width / 2;
    for (stage::Node* node : std::initializer_list<stage::Node*>{avatarSprite_, moneyAvatarSprite_,
                                                                 emotionContainer_}) {
        if (node != nullptr)
            node->setPositionX(avatarX);
    }
    const float avatarRight = avatarX + activeAvatar_->getContentSize().width;
    if (cardSpriteCollection_ != nullptr)
        cardSpriteCollection_->setPositionX(avatarRight + timing::UserHandGap);
    if (specialCombinationIndicator_ != nullptr)
        specialCombinationIndicator_->setPositionX(avatarRight + timing::UserIndicatorGap);
}

void UserPlayer::onSettingWritten(unsigned id, const std::string& value) {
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
    stopEffectWaitingTooLong();
    unregisterEvents();
}

void UserPlayer::registerEvents() {
    using namespace engine::tarn;
    handleEvents<NewGameListener>(this, &UserPlayer::onNewGame);
    handleEvents<TurnToLeadListener>(this, &UserPlayer::onTurnToLead);
    handleEvents<TurnToBeatListener>(this, &UserPlayer::onTurnToBeat);
    handleEvents<PlayListener>(this, &UserPlayer::onPlay);
    handleEvents<PassListener>(this, &UserPlayer::onPass);
    handleEvents<GameOverListener>(this, &UserPlayer::onGameOver);
    handleEvents<StateSnapshotListener>(this, &UserPlayer::onStateSnapshot);
    handleEvents<PointsChangedListener>(this, &UserPlayer::onPointsChangedEvent);
    setRegistered(true);
}

void UserPlayer::setProfile(const PlayerProfile& profile) {
    CardPlayer::setProfile(profile);
    for (AvatarSprite* avatar : {avatarSprite_, moneyAvatarSprite_}) {
        if (avatar != nullptr)
            avatar->setProfile(profile);
    }
}

void UserPlayer::setMoney(long long money) {
    if (activeAvatar_ != nullptr)
        activeAvatar_->setMoney(money);
}

void UserPlayer::show() {
    const float width = stage::Director::getInstance().getWinSize().width;
    // Placed by hand from here on: the drop must not be undone by the layout.
    setPositionType(PositionType::Absolute);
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
    luckyStar_->stopAllActions();
    runPulse(luckyStar_);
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
    return touchListener_ && touchListener_->isEnabled();
}

const std::vector<CardSprite*>& UserPlayer::handSprites() const {
    static const std::vector<CardSprite*> none;
    return cardSpriteCollection_ != nullptr ? cardSpriteCollection_->getCardSprites() : none;
}

// --- selection ---

void UserPlayer::selectCard(CardSprite* sprite, float duration, float distance) {
    if (sprite->isSelected())
        return;
    sprite->setSelected(true);
    updatePlayingState(turn_, getSelectedCardCollection());
    if (duration > 0)
        sprite->runAction(stage::MoveBy::create(duration, {0, distance}));
}

void UserPlayer::unselectCard(CardSprite* sprite, float duration, float distance) {
    if (!sprite->isSelected())
        return;
    sprite->setSelected(false);
    updatePlayingState(turn_, getSelectedCardCollection());
    if (duration > 0)
        sprite->runAction(stage::MoveBy::create(duration, {0, -distance}));
}

void UserPlayer::setCardSelected(CardSprite* sprite, bool selected, float duration,
                                 float distance) {
    if (selected) {
        selectCard(sprite, duration, distance);
        return;
    }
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

bool UserPlayer::quickSelect() {
    const CardCollection selection = getSelectedCardCollection();
    for (const auto& move : getPossibleMoves()) {
        const CardCollection cards = move.getCollection();
        if (cards.empty() || !cards.contains(selection))
            continue;
        for (CardSprite* sprite : handSprites()) {
            if (cards.contains(sprite->getCard()))
                selectCard(sprite, timing::SelectDuration, timing::SelectDistance);
        }
        return true;
    }
    return false;
}

bool UserPlayer::tryQuickSelect() {
    if (!quickSelectArmed_)
        return false;
    quickSelectArmed_ = false;
    return quickSelect();
}

void UserPlayer::autoSelectSpecialCombination(const CardCollection&,
                                              const CardCollection& winning) {
    const auto moves = getPossibleMoves();
    if (moves.size() <= 1)
        return;
    auto matches = [&winning](const CardCollection& c) {
        if (Checker::isTwos(winning))
            return Checker::isBomb(c);
        if (Checker::isBomb(winning))
            return Checker::isBomb(c) && Checker::isGreaterThan(c, winning);
        if (Checker::is3DoiThong(winning) && winning.size() == 6)
            return Checker::is3DoiThong(c) && c.size() == 6 && Checker::isGreaterThan(c, winning);
        return false;
    };
    for (const auto& move : moves) {
        const CardCollection cards = move.getCollection();
        if (cards.empty() || !matches(cards))
            continue;
        for (CardSprite* sprite : handSprites()) {
            if (cards.contains(sprite->getCard()))
                selectCard(sprite, timing::SelectDuration, timing::SelectDistance);
        }
        return;
    }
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
    sortOrder_ = static_cast<SortOrder>((static_cast<unsigned>(sortOrder_) + 1) % 3);
    if (cardSpriteCollection_ != nullptr)
        cardSpriteCollection_->sort(sortOrder_);
}

void UserPlayer::onAutoArrangeButtonPressed() {
    selectMode_ = !selectMode_;
    resetCardLooks();
}

// --- playing ---

bool UserPlayer::verify(const CardCollection& selection) const {
    if (leadTaken_ && Checker::is3DoiThong(selection))
        return true;
    const CardCollection hand = cardSpriteCollection_ != nullptr
                                    ? cardSpriteCollection_->getCollection()
                                    : CardCollection{};
    if (Checker::isOnly2AndFoaks(hand - selection))
        return false;
    const auto* controller = getTarnController();
    return controller != nullptr && controller->verify(selection);
}

void UserPlayer::updatePlayingState(bool turn, const CardCollection& selection) {
    if (playButton_ != nullptr) {
        playButton_->setVisible(turn);
        if (turn)
            playButton_->setEnabled(!selection.empty() && verify(selection));
    }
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
    if (!verify(selection)) {
        STAGE_ASSERT_FAIL();
        return;
    }
    play(selection);
    if (cardSpriteCollection_ == nullptr)
        return;
    for (Card card : engine::getCards<13>(selection))
        cardSpriteCollection_->removeCard(card);
    cardSpriteCollection_->rearrange(timing::PlayedRearrange,
                                     CardSpriteCollection::getDefaultCardComparator(), true);
}

void UserPlayer::onPassButtonPressed() {
    leadTaken_ = false;
    ServiceLocator::getAudio()->playSoundEffect(SoundEffect::ButtonClick);
    pass();
}

void UserPlayer::updatePassingState(bool shown) {
    setShown(passButton_, shown);
}

// --- taking the lead ---

void UserPlayer::showUICuopCai() {
    setShown(cuopCaiButton_, true);
    setShown(khongButton_, true);
}

void UserPlayer::onCuopCaiButtonPressed() {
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
    setShown(specialCombinationIndicator_, !hand.empty() && !strongCards(hand).empty());
}

void UserPlayer::updateSpecialCombinationIndicatorAnimation(const CardCollection& hand,
                                                            const CardCollection& winning) {
    if (!isShown(specialCombinationIndicator_))
        return;
    bool strong = false;
    Generator(hand, winning)
        .findLegalMoves(
            [&strong](const CardCollection& c) {
                strong = strong || Checker::is3DoiThong(c) || Checker::isBomb(c);
            },
            engine::tarn::find_optimized_tag{});
    if (strong)
        playSpecialCombinationIndicatorAnimation();
    else
        stopSpecialCombinationIndicatorAnimation();
}

void UserPlayer::playSpecialCombinationIndicatorAnimation() {
    if (specialCombinationIndicator_ == nullptr)
        return;
    specialCombinationIndicator_->stopAllActions();
    runPulse(specialCombinationIndicator_);
}

void UserPlayer::stopSpecialCombinationIndicatorAnimation() {
    if (specialCombinationIndicator_ == nullptr)
        return;
    specialCombinationIndicator_->stopAllActions();
    specialCombinationIndicator_->setScale(1.0f);
    specialCombinationIndicator_->setRotation(0.0f);
}

void UserPlayer::showSpecialCombinationIndicator() {
    setShown(specialCombinationIndicator_, true);
}

void UserPlayer::hideSpecialCombinationIndicator() {
    setShown(specialCombinationIndicator_, false);
}

void UserPlayer::blinkSpecialCombinations(const CardCollection& hand) {
    const CardCollection strong = strongCards(hand);
    for (CardSprite* sprite : handSprites()) {
        if (!strong.contains(sprite->getCard()))
            continue;
        sprite->removeChildByName(CardSprite::HilightName);
        stage::Sprite* hilight = stage::Sprite::createWithSpriteFrameName(CardSprite::HilightFrame);
        if (hilight == nullptr)
            continue;
        hilight->setVisible(false);
        hilight->setPositionNormalized({0.5f, 0.5f});
        sprite->addChild(hilight, 0, CardSprite::HilightName);
        hilight->runAction(gx::Sequence::create()
                               ->delay(timing::BlinkDelay)
                               ->then(stage::Blink::create(timing::BlinkDuration,
                                                           static_cast<int>(timing::BlinkCount)))
                               ->then([hilight] { hilight->removeFromParent(); }));
    }
}

void UserPlayer::updateActionIndicator(bool turn) {
    if (!turn) {
        hideActionIndicator();
        return;
    }
    showActionIndicator(getLegalMoves().size() == 1 ? passButton_ : playButton_);
}

void UserPlayer::showActionIndicator(stage::Button* button) {
    if (button == nullptr)
        return;
    if (actionIndicator_ == nullptr) {
        actionIndicator_ = stage::Sprite::createWithSpriteFrameName(ArrowFrame);
        if (actionIndicator_ == nullptr)
            return;
        actionIndicator_->setScale(timing::ArrowScale);
        actionIndicator_->runAction(stage::RepeatForever::create(
            gx::Sequence::create()
                ->then(stage::ScaleTo::create(timing::ArrowFlipHalf, -timing::ArrowScale,
                                              timing::ArrowScale))
                ->then(stage::ScaleTo::create(timing::ArrowFlipHalf, timing::ArrowScale,
                                              timing::ArrowScale))));
        addChild(actionIndicator_);
    }
    actionIndicator_->setVisible(true);
    actionIndicator_->setPosition(button->getPosition() + stage::Vec2{0, timing::ArrowLift});
}

void UserPlayer::hideActionIndicator() {
    setShown(actionIndicator_, false);
}

void UserPlayer::doEffectWaitingTooLong() {
    schedule(
        [this](float) {
            ServiceLocator::getAudio()->playSoundEffect(SoundEffect::TooSlow);
            EmotionUtils::showEmotionSprite(*emotions::Angry, emotionContainer_,
                                            timing::EmotionDuration);
        },
        timing::WaitingTooLong, WaitingSchedulerKey);
}

void UserPlayer::stopEffectWaitingTooLong() {
    unschedule(WaitingSchedulerKey);
}

void UserPlayer::doEffectAlmostCong() {
    const auto* controller = getTarnController();
    const auto* state = controller ? controller->getCurrentState() : nullptr;
    if (state == nullptr || state->getCollection(0).size() != engine::tarn::kHandSize)
        return;
    bool danger = false;
    for (unsigned seat = 1; seat < engine::tarn::kPlayerCount; ++seat)
        danger = danger || state->getCollection(seat).size() < timing::AlmostOutCards;
    if (!danger)
        return;
    static const std::array<Emotion*, 6> worried = {emotions::Cry,   emotions::Cry_2,
                                                    emotions::GG,    emotions::Oops,
                                                    emotions::Sweat, emotions::ChongMat};
    std::mt19937 generator(std::random_device{}());
    std::uniform_int_distribution<std::size_t> pick(0, worried.size() - 1);
    EmotionUtils::showEmotionSprite(*worried[pick(generator)], emotionContainer_,
                                    timing::EmotionDuration);
}

// --- touch ---

std::size_t UserPlayer::findCardAt(const stage::Vec2& world) const {
    const auto& sprites = handSprites();
    for (std::size_t i = sprites.size(); i-- > 0;) {
        if (contains(sprites[i], world))
            return i;
    }
    return sprites.size();
}

void UserPlayer::toggleCard(CardSprite* sprite) {
    ServiceLocator::getAudio()->playSoundEffect(SoundEffect::ButtonClick);
    setCardSelected(sprite, !sprite->isSelected(), timing::SelectDuration, timing::SelectDistance);
}

bool UserPlayer::onTouchBegan(stage::Touch* touch, stage::Event*) {
    if (!gx::isActuallyVisible(this))
        return false;
    touched_.assign(handSprites().size(), false);
    if (!selectMode_)
        return true;
    const std::size_t index = findCardAt(touch->getLocation());
    if (index >= handSprites().size())
        return false;
    touched_[index] = true;
    toggleCard(handSprites()[index]);
    if (quickSelectArmed_) {
        quickSelectArmed_ = false;
        quickSelect();
        return false;
    }
    return true;
}

void UserPlayer::onTouchMoved(stage::Touch* touch, stage::Event*) {
    const stage::Vec2 delta = touch->getDelta();
    if (!gx::isActuallyVisible(this) ||
        (std::fabs(delta.x) < FLT_EPSILON && std::fabs(delta.y) < FLT_EPSILON))
        return;
    const auto& sprites = handSprites();
    touched_.resize(sprites.size(), false);
    const std::size_t index = findCardAt(touch->getLocation());
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (i != index)
            touched_[i] = false;
    }
    if (index < sprites.size()) {
        if (selectMode_) {
            if (!touched_[index])
                toggleCard(sprites[index]);
            touched_[index] = true;
        } else {
            touched_[index] = true;
            if (dragCopy_ == nullptr) {
                CardSprite* card = sprites[index];
                dragCopy_ = card->clone();
                dragCopy_->setPosition(
                    convertToNodeSpace(card->convertToWorldSpace(card->getAnchorPointInPoints())));
                addChild(dragCopy_);
                draggedCard_ = card;
                card->setOpacity(0);
            }
        }
    }
    if (!selectMode_ && dragCopy_ != nullptr)
        dragCard(touch);
}

void UserPlayer::dragCard(stage::Touch* touch) {
    dragCopy_->runAction(
        stage::MoveTo::create(timing::DragFollow, dragCopy_->getPosition() + touch->getDelta()));
    const stage::Rect copyBox = worldBox(dragCopy_);
    const auto& sprites = handSprites();
    CardSprite* target = nullptr;
    for (std::size_t i = sprites.size(); i-- > 0;) {
        if (sprites[i] == draggedCard_)
            continue;
        stage::Rect box = worldBox(sprites[i]);
        box.size.width *= timing::DropShare;
        if (intersects(box, copyBox))
            target = sprites[i];
    }
    if (target != nullptr && cardSpriteCollection_ != nullptr)
        cardSpriteCollection_->arrangeCard(draggedCard_, target);
}

void UserPlayer::dropDraggedCard() {
    dragCopy_->removeFromParent();
    dragCopy_ = nullptr;
    if (draggedCard_ != nullptr)
        draggedCard_->setOpacity(255);
    draggedCard_ = nullptr;
}

void UserPlayer::onTouchEnded(stage::Touch*, stage::Event*) {
    if (!gx::isActuallyVisible(this))
        return;
    if (!selectMode_ && dragCopy_ != nullptr)
        dropDraggedCard();
}

void UserPlayer::onTouchCancelled(stage::Touch*, stage::Event*) {}

// --- events ---

void UserPlayer::updateCardSpriteCollection(const CardCollection& hand) {
    if (cardSpriteCollection_ == nullptr)
        return;
    cardSpriteCollection_->setCardCollection(hand);
    cardSpriteCollection_->rearrange(0, CardSpriteCollection::getDefaultCardComparator(), true);
}

void UserPlayer::onNewGame(unsigned firstSeat, const engine::tarn::Hands& hands) {
    if (touchListener_)
        touchListener_->setEnabled(true);
    turn_ = false;
    const CardCollection hand = hands[0];
    updateSpecialCombinationIndicator(hand);
    updateCardSpriteCollection(hand);
    blinkSpecialCombinations(hand);
    setShown(playButton_, false);
    for (AvatarSprite* avatar : {avatarSprite_, moneyAvatarSprite_}) {
        if (avatar != nullptr)
            avatar->hideBorder();
    }
    setShown(passButton_, false);
    if (getPointMode() == PointMode::Casino)
        setMoney(getStoredMoney());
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
    setShown(passButton_, false);
    hideActionIndicator();
    setShown(handSprite_, false);
}

void UserPlayer::onTurnToBeat(unsigned seat, bool passed, const CardCollection& hand,
                              const CardCollection& winning) {
    if (seat == 0) {
        if (passed && getLegalMoves().size() == 1) {
            turn_ = false;
            quickSelectArmed_ = false;
            pass();
        } else {
            turn_ = true;
            quickSelectArmed_ = true;
            updateSpecialCombinationIndicatorAnimation(hand, winning);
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
    updatePlayingState(turn_);
    updatePassingState(turn_);
    updateActionIndicator(turn_);
}

void UserPlayer::onPlay(unsigned seat, const CardCollection&, const CardCollection&,
                        const CardCollection& hand, bool) {
    if (seat == 0) {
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
    const CardSprite* middle = sprites[(sprites.size() - 1) / 2];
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
    if (touchListener_)
        touchListener_->setEnabled(false);
}

void UserPlayer::onStateSnapshot(const engine::tarn::State& state) {
    turn_ = state.getNextPlayerIndex() == 0;
    const CardCollection hand = state.getCollection(0);
    const bool newRound = state.isNewRound();
    if (turn_ && newRound) {
        stopSpecialCombinationIndicatorAnimation();
        quickSelectArmed_ = false;
    } else if (turn_) {
        quickSelectArmed_ = true;
        updateSpecialCombinationIndicatorAnimation(hand, state.getWinningCollection());
    } else {
        quickSelectArmed_ = false;
    }
    updatePassingState(turn_ && !newRound);
    updateActionIndicator(turn_ && !newRound);
    updatePlayingState(turn_);
    updateSpecialCombinationIndicator(hand);
    updateCardSpriteCollection(hand);
    if (getPointMode() == PointMode::Casino)
        setMoney(getStoredMoney());
    // The chips of the deal so far already reached the stored money as their
    // points events arrived, so a restored deal only shows them.
    const long long money = getChangedMoney(state.getPoints(0), getPointMode());
    showChangedPoints(static_cast<int>(money), true);
    blinkSpecialCombinations(hand);
}

std::vector<std::string> UserPlayer::getVisibleMarkers() const {
    std::vector<std::string> markers;
    auto add = [&](const stage::Node* node, const char* name) {
        if (isShown(node))
            markers.emplace_back(name);
    };
    add(handSprite_, "handSprite");
    add(specialCombinationIndicator_, "specialCombinationIndicator");
    add(luckyStar_, "luckyStar");
    add(actionIndicator_, "actionIndicator");
    add(cuopCaiButton_, "cuopCaiButton");
    add(khongButton_, "khongButton");
    if (activeAvatar_ != nullptr && activeAvatar_->isBorderShown())
        markers.emplace_back("border");
    return markers;
}

}  // namespace lanterra
