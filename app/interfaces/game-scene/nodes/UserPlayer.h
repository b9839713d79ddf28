/*
 * Ties one seat's cards, buttons and effects to two sources of input. Touches come in through the
 * four touch overrides; gestures_ reads them and reports back through the two callbacks bound at
 * its declaration, toggleCard and afterTap. The deal's events come in through the handlers from
 * onNewGame to onStateSnapshot. Flags such as turn_, quickSelectArmed_ and leadTaken_ hold the
 * state that lasts between these calls, while the arrow and the drag copy are kept by effects_ and
 * gestures_ and only handed on from here.
 */
#pragma once
// The user's seat, always seat 0 at the bottom. It shows the hand face up;
// the user picks cards by tapping or sliding over them, or, in rearrange
// mode, drags a card to another place; the play button only lights for a
// selection that may be played. An arrow points at the button to press,
// obvious selections complete themselves, strong combinations blink, and
// the seat frets when it is about to be frozen and grumbles when the user
// keeps the table waiting.
#include <memory>
#include <vector>

#include "app/common/Language.h"
#include "app/interfaces/game-scene/cards/CardSpriteCollection.h"
#include "app/interfaces/game-scene/nodes/CardPlayer.h"
#include "app/interfaces/game-scene/nodes/HandGestures.h"
#include "app/interfaces/game-scene/nodes/SeatEffects.h"
#include "engine/tarn/RefusalReason.h"
#include "gx/node/NodeFunctions.h"
#include "platform/reader/ReaderCallbacks.h"
#include "platform/ui/Widget.h"

namespace stage {
// Names are enough here because the header only holds pointers to these types; code that calls
// their methods has to include their own headers.
class Button;
class Event;
class Sprite;
class Touch;
}  // namespace stage

namespace lanterra {

class AvatarSprite;
class MultilingualLabel;
class PointsLabel;

// PlayCardContainer finds this seat among the CardPlayers by a dynamic_cast to UserPlayer, so the
// class has to stay reachable from that base.
class UserPlayer : public CardPlayer,
                   public stage::Widget,
                   public stage::MemberVariableAssigner,
                   public stage::SelectorResolver,
                   public stage::NodeLoaderListener {
public:
    // Refers to the constant in SeatEffects instead of repeating the string, so the two keys
    // cannot drift apart.
    static constexpr const char* WaitingSchedulerKey = SeatEffects::WaitingSchedulerKey;

    static UserPlayer* create(PointMode mode);
    bool initWithParams(PointMode mode);

    bool onAssignCCBMemberVariable(stage::Ref* target, const std::string& name,
                                   stage::Node* node) override;
    bool onResolveSelector(stage::Ref* target, const std::string& selector,
                           stage::Node* node) override;
    void onNodeLoaded(stage::Node* node, stage::NodeLoader* loader) override;
    void onExit() override;

    void registerEvents() override;
    void setProfile(const PlayerProfile& profile) override;
    void show() override;
    void hide() override;
    void setDebugEnabled(bool) override {}
    // The result is taken as a world position: PlayCardContainer::playFlyingAnimation passes it
    // through convertToNodeSpace and starts the flying cards there. A position in this node's own
    // space would put that start in the wrong place.
    stage::Vec2 getDealingPosition() const override;
    stage::Node* getEmotionContainer() const override { return emotionContainer_; }
    void showChangedPoints(int points, bool doubled) override;
    void onDealingCardStarted() override;
    // This hook and the next are empty, so of the three dealing hooks only onDealingCardStarted
    // has anything to do at this seat.
    void onCardDealt(unsigned, const Card&) override {}
    void onDealingCardFinished() override {}

    void updateActionButton(Language language);
    void updateLuckyStar(bool shown);
    stage::Button* getPlayButton() const { return playButton_; }
    stage::Button* getPassButton() const { return passButton_; }
    // The accessor and the member go by different names: this one hands out cuopCaiButton_, and
    // getDeclineButton hands out khongButton_.
    stage::Button* getTakeLeadButton() const { return cuopCaiButton_; }
    stage::Button* getDeclineButton() const { return khongButton_; }
    CardSpriteCollection* getCardSpriteCollection() const { return cardSpriteCollection_; }
    // Callers get handSprite_ as the pass marker; it is a single sprite, apart from the card
    // sprites in cardSpriteCollection_.
    stage::Sprite* getPassMarker() const { return handSprite_; }
    stage::Sprite* getSpecialCombinationIndicator() const { return specialCombinationIndicator_; }
    stage::Sprite* getLuckyStar() const { return luckyStar_; }
    // The arrow is kept by effects_ and asked for on each call, so there is no second pointer here
    // to keep in step.
    stage::Sprite* getActionIndicator() const { return effects_.getArrow(); }

    // Selection.
    void selectCard(CardSprite* sprite, float duration, float distance);
    void unselectCard(CardSprite* sprite, float duration, float distance);
    void setCardSelected(CardSprite* sprite, bool selected, float duration, float distance);
    // The vector is a copy, but its entries still point at the live sprites. Changing the
    // selection does not disturb a loop over the result, yet the pointers are no use once a sprite
    // is gone.
    std::vector<CardSprite*> getSelectedCardSprites() const;
    CardCollection getSelectedCardCollection() const;
    // Raises exactly these cards of the hand and lowers the others.
    void raiseOnly(const CardCollection& cards, float duration, float distance);
    bool quickSelect();
    bool tryQuickSelect();
    void autoSelectSpecialCombination(const CardCollection& hand, const CardCollection& winning);
    void sortCards();
    void onAutoArrangeButtonPressed();
    void updateAutoArrangeButton() {}
    // The mode is held by gestures_ alone; a copy of it in this class could fall out of step.
    bool isSelectMode() const { return gestures_.isSelectMode(); }
    SortOrder getSortOrder() const { return sortOrder_; }
    bool isQuickSelectArmed() const { return quickSelectArmed_; }
    bool isLeadTaken() const { return leadTaken_; }
    bool isOnTurn() const { return turn_; }

    // Playing.
    bool verify(const CardCollection& selection) const;
    // Why the selection may not be played on the deal as it stands.
    engine::tarn::Refusal getRefusal(const CardCollection& selection) const;
    MultilingualLabel* getRefusalLabel() const { return refusalLabel_; }
    void updatePlayingState(bool turn, const CardCollection& selection);
    void updatePlayingState(bool turn);
    void onPlayButtonPressed();
    void playSelectedCardSprites();
    void playCardSprites(const std::vector<CardSprite*>& sprites);
    void onPassButtonPressed();
    void updatePassingState(bool shown);

    // Taking the lead.
    void showUICuopCai();
    void onCuopCaiButtonPressed();
    void onKhongButtonPressed();

    // Indicators and effects.
    void updateSpecialCombinationIndicator(const CardCollection& hand);
    void updateSpecialCombinationIndicatorAnimation(const CardCollection& hand,
                                                    const CardCollection& winning);
    void playSpecialCombinationIndicatorAnimation();
    void stopSpecialCombinationIndicatorAnimation();
    void showSpecialCombinationIndicator();
    void hideSpecialCombinationIndicator();
    void blinkSpecialCombinations(const CardCollection& hand);
    void updateActionIndicator(bool turn);
    void showActionIndicator(stage::Button* button);
    void hideActionIndicator();
    void doEffectWaitingTooLong();
    void stopEffectWaitingTooLong();
    void doEffectAlmostCong();
    // Written by PlayCardContainer::onPlay. Each non-empty play of seat 0 first clears the flag,
    // and it is set again only if that play leads a sequence of at least table::LongStraightLength
    // cards. Plays of the other seats leave it alone, so it keeps describing seat 0's latest play.
    void setPlayLongStraight(bool flag) { longStraight_ = flag; }
    bool getPlayLongStraight() const { return longStraight_; }

    // Touch.
    bool onTouchBegan(stage::Touch* touch, stage::Event* event) override;
    void onTouchMoved(stage::Touch* touch, stage::Event* event) override;
    void onTouchEnded(stage::Touch* touch, stage::Event* event) override;
    void onTouchCancelled(stage::Touch* touch, stage::Event* event) override;
    bool isTouchListenerEnabled() const;
    CardSprite* getDragCopy() const { return gestures_.getDragCopy(); }

    // The handlers of the deal's events.
    void onNewGame(unsigned firstSeat, const engine::tarn::Hands& hands);
    // The event names the seat it concerns, which need not be this one, so compare it with the
    // user's seat before changing the user's controls.
    void onTurnToLead(unsigned seat, const CardCollection& hand);
    void onTurnToBeat(unsigned seat, bool passed, const CardCollection& hand,
                      const CardCollection& winning);
    // The two collections come in the order previous, then played, as in the play listener of
    // PlayCardContainer. They share a type, so the compiler would not notice a swap.
    void onPlay(unsigned seat, const CardCollection& previous, const CardCollection& played,
                const CardCollection& hand, bool firstPlay);
    void onPass(unsigned seat, const CardCollection& hand);
    void onGameOver();
    // The snapshot can describe a finished deal; PlayCardContainer tests state.isOver() on the
    // same event before it restores a pile.
    void onStateSnapshot(const engine::tarn::State& state);

protected:
    std::vector<std::string> getVisibleMarkers() const override;

private:
    void resetCardLooks();
    void selectCards(const CardCollection& cards);
    void toggleCard(CardSprite* sprite);
    // After the tap that starts a gesture: an armed quick selection takes
    // the place of a slide.
    bool afterTap();
    void afterMove(unsigned seat);
    void showPassMarker();
    void showRefusal(bool turn, const CardCollection& selection);
    void placeAvatars();
    void onSettingWritten(unsigned id, const std::string& value);
    // Returned by reference, not copied: do not add or remove hand cards while looping over it, as
    // changing a vector invalidates its iterators.
    const std::vector<CardSprite*>& handSprites() const;

    // Plain pointers that start out null and do not keep their nodes alive, so code that may run
    // before they are filled has to test them.
    stage::Button* playButton_ = nullptr;
    stage::Button* passButton_ = nullptr;
    stage::Button* cuopCaiButton_ = nullptr;
    stage::Button* khongButton_ = nullptr;
    CardSpriteCollection* cardSpriteCollection_ = nullptr;
    AvatarSprite* avatarSprite_ = nullptr;
    AvatarSprite* moneyAvatarSprite_ = nullptr;
    PointsLabel* pointsLabel_ = nullptr;
    stage::Node* emotionContainer_ = nullptr;
    stage::Sprite* handSprite_ = nullptr;
    stage::Sprite* specialCombinationIndicator_ = nullptr;
    stage::Sprite* luckyStar_ = nullptr;
    MultilingualLabel* refusalLabel_ = nullptr;

    bool turn_ = false;
    bool quickSelectArmed_ = false;
    bool leadTaken_ = false;
    SortOrder sortOrder_ = SortOrder::ByValue;
    bool longStraight_ = false;
    // Both callbacks capture this, so the seat must stay at one address for as long as gestures_
    // lives. Members are built in the order they are declared: the pointers and flags above
    // already have their defaults here, but effects_ does not exist yet, so the constructor of
    // HandGestures must not reach for it.
    HandGestures gestures_{
        *this, {[this](CardSprite* sprite) { toggleCard(sprite); }, [this] { return afterTap(); }}};
    SeatEffects effects_{*this};
    // Declared last and so destroyed first, while effects_ and gestures_ still exist for anything
    // the handler may call.
    std::unique_ptr<gx::DataHandler> settingsObserver_;
};

}  // namespace lanterra
