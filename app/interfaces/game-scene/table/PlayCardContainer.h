#pragma once
// The middle of the table and its dealer. It shows the round's plays: the
// newest in full, the one before pushed back, greyed and raised, older ones
// fading away. Each play flies in from its seat, or lands with a slam when
// it is strong, with a voice chosen by what was played and how.
#include <memory>
#include <vector>

#include "app/adapter/CardDeck.h"
#include "app/services/SoundEffect.h"
#include "engine/core/StateListenerList.h"
#include "engine/tarn/State.h"
#include "platform/reader/ReaderCallbacks.h"
#include "platform/ui/Widget.h"

namespace stage {
class Sprite;
}

namespace lanterra {

class CardSpriteCollection;
class UserPlayer;

class PlayCardContainer : public CardDeck,
                          public stage::Widget,
                          public stage::MemberVariableAssigner,
                          public stage::SelectorResolver,
                          public stage::NodeLoaderListener {
public:
    // How a play is shown: its sounds (one is picked), whether it slams and
    // whether it counts as the user's long straight.
    struct PlayStyle {
        std::vector<SoundEffect> sounds;
        bool slam = false;
        bool longStraight = false;
    };

    static PlayCardContainer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    bool onAssignCCBMemberVariable(stage::Ref*, const std::string&, stage::Node*) override {
        return false;
    }
    bool onResolveSelector(stage::Ref*, const std::string&, stage::Node*) override { return false; }
    void onNodeLoaded(stage::Node*, stage::NodeLoader*) override {}

    using CardDeck::dealCards;
    void dealCards(const std::function<void()>& done, unsigned firstSeat, const Hands& hands,
                   float cardDuration, float cardDelay) override;

    void clear();
    void playCollection(unsigned seat, const CardCollection& cards, float duration, bool slam);
    void fadeOutLastCollection(float duration);
    void moveUpCurrentCollection(float duration);
    void createNewCollection(const CardCollection& cards, float delay);
    void playFlyingAnimation(unsigned seat, const CardCollection& cards, float duration, bool slam);
    void playFlyingAnimation(CardPlayer* player, const CardCollection& cards, float duration,
                             bool slam);

    // The play event's reaction: sound, slam, the user's long-straight flag.
    void onPlay(unsigned seat, const CardCollection& previous, const CardCollection& played);
    static PlayStyle choosePlayStyle(const CardCollection& previous, const CardCollection& played,
                                     bool bySeatZero);

    // Points the owner arrow at the seat whose play is the newest.
    stage::Rect landedBox() const;
    void showOwner(unsigned seat);
    stage::Sprite* getOwnerArrow() const { return ownerArrow_; }

    CardSpriteCollection* getLastCollection() const { return lastCollection_; }
    CardSpriteCollection* getCurrentCollection() const { return currentCollection_; }

private:
    UserPlayer* findUserPlayer() const;
    void addListeners();

    CardSpriteCollection* lastCollection_ = nullptr;
    CardSpriteCollection* currentCollection_ = nullptr;
    stage::Sprite* ownerArrow_ = nullptr;
    std::unique_ptr<engine::core::StateListenerList> listenerList_;
};

}  // namespace lanterra
