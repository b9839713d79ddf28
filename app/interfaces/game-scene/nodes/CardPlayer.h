#pragma once
// The common base of the two kinds of seat: it knows its seat index, takes
// the deal's events through its listener list, sends moves to the match
// controller, and shows what a deal brings in money or points. The concrete
// seats are UI widgets loaded from their scene files.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/interfaces/game-scene/nodes/PlayerProtocol.h"
#include "app/widgets/DumpDescribable.h"
#include "engine/tarn/Action.h"
#include "engine/tarn/CardPlayerProtocol.h"
#include "engine/tarn/ControllerListener.h"
#include "engine/tarn/Rules.h"
#include "engine/tarn/StateEvents.h"

namespace stage {
class Node;
struct Vec2;
}  // namespace stage

namespace gx {
class DataHandler;
}

namespace engine::tarn {
class TarnController;
}

namespace lanterra {

class AvatarSprite;
class CardSpriteCollection;
class PointsLabel;

class CardPlayer : public PlayerProtocol,
                   public engine::tarn::ControllerListener,
                   public engine::tarn::CardPlayerProtocol,
                   public DumpDescribable {
public:
    using Card = engine::tarn::Card;
    using CardCollection = engine::tarn::CardCollection;
    using PointMode = engine::tarn::PointMode;
    using TakeLeadFunction = std::function<void(unsigned, const CardCollection&)>;
    using DeclineFunction = std::function<void()>;

    explicit CardPlayer(PointMode mode = PointMode::Casino) : pointMode_(mode) {}

    void setProfile(const PlayerProfile& profile) override { storeProfile(profile); }
    virtual void show() = 0;
    virtual void hide() = 0;
    // The active avatar shows `money`.
    virtual void setMoney(long long money);
    virtual void showEmotion(signed char point) const;
    virtual void setDebugEnabled(bool enabled) = 0;
    void registerEvents() override = 0;
    void unregisterEvents() override;
    bool isRegistered() const override { return registered_; }
    // World position that dealt cards fly to.
    virtual stage::Vec2 getDealingPosition() const = 0;
    virtual stage::Node* getEmotionContainer() const = 0;
    engine::core::Transformation getCardTransformation(const Card& card) const override;
    virtual void onPointsChanged(unsigned seat, float total, float delta);
    // 0 in score mode; the stake times the points in casino mode, doubled for
    // a win of the user's under the lucky star.
    virtual long long getChangedMoney(float points, PointMode mode);
    virtual void showChangedPoints(int points, bool doubled) = 0;
    void onDealingCardStarted() override = 0;
    void onCardDealt(unsigned seat, const Card& card) override = 0;
    void onDealingCardFinished() override = 0;

    void play(const CardCollection& cards) const;
    void pass() const;
    void think() const;
    std::vector<engine::tarn::Action> getLegalMoves() const;
    std::vector<engine::tarn::Action> getPossibleMoves() const;
    // The rule set of the deal on the table (the strict set before one).
    engine::tarn::RuleSet getRuleSet() const;

    void setThinkingDuration(std::int64_t milliseconds) { thinkingDuration_ = milliseconds; }
    void setWaitingDuration(std::int64_t milliseconds) { waitingDuration_ = milliseconds; }
    // The difficulty level the seat's search plays at.
    void setLevel(int level) { level_ = level; }
    std::int64_t getThinkingDuration() const { return thinkingDuration_; }
    std::int64_t getWaitingDuration() const { return waitingDuration_; }
    void setCuopCaiFunction(TakeLeadFunction function) { takeLead_ = std::move(function); }
    void setKhongCuopCaiFunction(DeclineFunction function) { decline_ = std::move(function); }
    PointMode getPointMode() const { return pointMode_; }
    AvatarSprite* getActiveAvatar() const { return activeAvatar_; }

    // "seat" and the names of the markers on show.
    void describeForDump(nlohmann::json& entry) const override;

    // Adds the listener of one event id, at priority 0, bound to `handler`.
    template <class Listener, class Self, class Handler>
    void handleEvents(Self* self, Handler handler) {
        getListenerList().addListener<Listener>(
            [self, handler](auto&&... args) { (self->*handler)(args...); }, 0);
    }
    // The listeners of the deal's events, bound to the seat's handlers of
    // the same names; the seat counts as registered from then on.
    template <class Self>
    void handleDealEvents(Self* self) {
        using namespace engine::tarn;
        handleEvents<NewGameListener>(self, &Self::onNewGame);
        handleEvents<TurnToLeadListener>(self, &Self::onTurnToLead);
        handleEvents<TurnToBeatListener>(self, &Self::onTurnToBeat);
        handleEvents<PlayListener>(self, &Self::onPlay);
        handleEvents<PassListener>(self, &Self::onPass);
        handleEvents<PointsChangedListener>(self, &Self::onPointsChangedEvent);
        handleEvents<GameOverListener>(self, &Self::onGameOver);
        handleEvents<StateSnapshotListener>(self, &Self::onStateSnapshot);
        setRegistered(true);
    }
    // The points event's handler: the deal itself is not needed.
    void onPointsChangedEvent(unsigned seat, float total, float delta, const engine::tarn::State&) {
        onPointsChanged(seat, total, delta);
    }

protected:
    void setRegistered(bool registered) { registered_ = registered; }
    // Once, while the seat is created.
    void setPointMode(PointMode mode) { pointMode_ = mode; }
    // The running match controller, or null before one is installed.
    engine::tarn::TarnController* getTarnController() const;
    const TakeLeadFunction& getTakeLeadFunction() const { return takeLead_; }
    const DeclineFunction& getDeclineFunction() const { return decline_; }
    // Names of the markers a dump reports as shown.
    virtual std::vector<std::string> getVisibleMarkers() const = 0;

    // Shows the avatar of the seat's mode and hides the other; the one shown
    // becomes the active avatar.
    void chooseAvatar(AvatarSprite* scoreAvatar, AvatarSprite* moneyAvatar);
    // A copy of the hidden template rises from `seat`, moved `shiftX` right.
    static void floatPoints(const PointsLabel* label, stage::Node* seat, int points, bool doubled,
                            float shiftX);
    // Hears every write of the data layer after it has been stored.
    static std::unique_ptr<gx::DataHandler> makeSettingsObserver(
        std::function<void(unsigned id, const std::string& value)> observer);
    // The stored chips of this seat.
    long long getStoredMoney() const;
    // In chips mode the active avatar shows the stored chips.
    void showMoneyInCasino();
    // The hand shows `cards`, laid out at once in value order.
    static void showHand(CardSpriteCollection* hand, const CardCollection& cards);
    static void setShown(stage::Node* node, bool shown);
    static bool isShown(const stage::Node* node);
    // A marker: a node that may be null and the name a dump gives it.
    using Marker = std::pair<const stage::Node*, const char*>;
    // The names of the markers on show, and "border" while the active
    // avatar's border is.
    std::vector<std::string> listShownMarkers(std::initializer_list<Marker> markers) const;

private:
    std::int64_t waitingDuration_ = 0;
    std::int64_t thinkingDuration_ = 0;
    int level_ = 1;
    bool registered_ = false;
    PointMode pointMode_;
    TakeLeadFunction takeLead_;
    DeclineFunction decline_;
    AvatarSprite* activeAvatar_ = nullptr;
};

}  // namespace lanterra
