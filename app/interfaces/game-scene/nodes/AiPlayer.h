/*
 * Ties the CardPlayer seat interface to a widget that a scene file fills in. The loader callbacks
 * supply the node pointers, the event handlers receive the deal's progress, and the public update
 * methods change one aspect of the display at a time, so that a single event and a full snapshot
 * can share them. Between events the seat remembers the cards dealt so far and a frozen hand.
 */
#pragma once
// The seat of a computer opponent. While a deal runs it shows one face-down
// card with the number of cards left, a pass marker, and a border round its
// avatar while it is on turn; on its turn it asks the match controller to
// think. When it finishes it shows its place and its remaining cards; a
// frozen seat's cards stay face down until the deal is over.
#include <memory>
#include <optional>

#include "app/interfaces/game-scene/cards/CardSpriteCollection.h"
#include "app/interfaces/game-scene/nodes/CardPlayer.h"
#include "platform/reader/ReaderCallbacks.h"
#include "platform/ui/Widget.h"

namespace stage {
class ParticleSystem;
class Sprite;
class Text;
}  // namespace stage

namespace lanterra {

class AvatarSprite;
class FinishingAnimation;
class PointsLabel;

class AiPlayer : public CardPlayer,
                 public stage::Widget,
                 public stage::MemberVariableAssigner,
                 public stage::SelectorResolver,
                 public stage::NodeLoaderListener {
public:
    using PlayerRanking = engine::tarn::PlayerRanking;

    // The seat index picks the place on the table, the events that concern this player and, for 0,
    // the finishing sounds; the mode selects the scoring.
    static AiPlayer* create(unsigned seat, PointMode mode);
    bool initWithParams(unsigned seat, PointMode mode);

    bool onAssignCCBMemberVariable(stage::Ref* target, const std::string& name,
                                   stage::Node* node) override;
    bool onResolveSelector(stage::Ref* target, const std::string& selector,
                           stage::Node* node) override;
    void onNodeLoaded(stage::Node* node, stage::NodeLoader* loader) override;
    void onEnter() override;
    void onExit() override;

    void registerEvents() override;
    void setProfile(const PlayerProfile& profile) override;
    void show() override;
    void hide() override;
    void setDebugEnabled(bool enabled) override;
    stage::Vec2 getDealingPosition() const override;
    stage::Node* getEmotionContainer() const override { return emotionContainer_; }
    void showChangedPoints(int points, bool doubled) override;
    // Expected in this order: started, one onCardDealt per card, finished. Cards reported outside
    // that span do not count.
    void onDealingCardStarted() override;
    void onCardDealt(unsigned seat, const Card& card) override;
    void onDealingCardFinished() override;

    void updateRemainingCards(bool visible);
    void updatePassingState(bool passed);
    void updateTurnState(bool onTurn);
    void updateCardSprite();
    void updateCounter(const CardCollection& cards);
    void updateCardSpriteCollection(const CardCollection& cards);
    // None restores the look of a running game; a frozen ranking also records the hand for
    // onGameOver.
    void updateRankingState(PlayerRanking ranking, const CardCollection& hand);
    void setCardsState(CardState state);
    void highlightSpecialCombinations(const CardCollection& hand);

    // The node getters return what the scene bound, or null if it lacks that node.
    CardSpriteCollection* getCardSpriteCollection() const { return cardSpriteCollection_; }
    stage::Text* getCounterLabel() const { return counterLabel_; }
    stage::Sprite* getPassMarker() const { return handSprite_; }
    stage::Sprite* getCardSprite() const { return cardSprite_; }
    stage::Sprite* getTakeLeadMarker() const { return cuopCaiSprite_; }
    FinishingAnimation* getFinishingAnimation() const { return finishingAnimation_; }
    stage::ParticleSystem* getFlowerEffect() const { return flowerEffect_; }
    // Stays true after the hand is revealed, until onNewGame resets it.
    bool isFinishedHidden() const { return finishedHidden_; }

    // The handlers of the deal's events.
    void onNewGame(unsigned firstSeat, const engine::tarn::Hands& hands);
    void onTurnToLead(unsigned seat, const CardCollection& hand);
    void onTurnToBeat(unsigned seat, bool passed, const CardCollection& hand,
                      const CardCollection& winning);
    void onPlay(unsigned seat, const CardCollection& previous, const CardCollection& played,
                const CardCollection& hand, bool firstPlay);
    void onPass(unsigned seat, const CardCollection& hand);
    void onFinished(unsigned seat, PlayerRanking ranking, const CardCollection& hand);
    void onGameOver();
    // Sets up the seat from one state, without needing the events that led to it.
    void onStateSnapshot(const engine::tarn::State& state);

protected:
    std::vector<std::string> getVisibleMarkers() const override;

private:
    void finished(PlayerRanking ranking, const CardCollection& hand);
    void celebrate();
    void onSettingWritten(unsigned id, const std::string& value);

    // These node pointers are bound by onAssignCCBMemberVariable and not owned here. They are null
    // until then, so new code has to allow for a missing node.
    stage::Text* infoLabel_ = nullptr;
    stage::Text* counterLabel_ = nullptr;
    stage::Sprite* counterBackground_ = nullptr;
    stage::Sprite* handSprite_ = nullptr;
    stage::Sprite* cuopCaiSprite_ = nullptr;
    CardSpriteCollection* cardSpriteCollection_ = nullptr;
    FinishingAnimation* finishingAnimation_ = nullptr;
    stage::Sprite* cardSprite_ = nullptr;
    AvatarSprite* avatarSprite_ = nullptr;
    AvatarSprite* moneyAvatarSprite_ = nullptr;
    PointsLabel* pointsLabel_ = nullptr;
    stage::Node* emotionContainer_ = nullptr;

    // Filled with a frozen hand, so that onGameOver can mark its penalties; onNewGame empties it.
    std::optional<CardCollection> rememberedHand_;
    // Has a value between onDealingCardStarted and onDealingCardFinished. An empty collection is
    // not the same as no value: with the first, dealt cards are counted, with the second they are
    // ignored.
    std::optional<CardCollection> dealtCards_;
    bool finishedHidden_ = false;
    // Null until seat 0 first wins; then kept as a child node and reused.
    stage::ParticleSystem* flowerEffect_ = nullptr;
    // Owned, as its callback points back to this player.
    std::unique_ptr<gx::DataHandler> settingsObserver_;
};

}  // namespace lanterra
