#pragma once
// One deal: four hands, whose turn it is, the combination on top, who passed,
// who finished in which place, and every seat's points. A plain value of
// fixed size: the history keeps one per step and the search copies one at
// every node, so nothing in it lives on the heap.
//
// Every change exists twice: with events (the table is told what happened,
// in order) and without (the search; nothing is created or allocated). The
// scoring mode is looked at once per move, which then runs with the
// constants of that mode.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Persistence.h"
#include "engine/core/PlayoutGenerator.h"
#include "engine/core/StateEventBase.h"
#include "engine/core/StateProtocol.h"
#include "engine/tarn/Action.h"
#include "engine/tarn/Generator.h"
#include "engine/tarn/InstantWin.h"
#include "engine/tarn/PlayerState.h"
#include "engine/tarn/Points.h"

namespace engine::tarn {

class State : public core::StateProtocol<Action> {
public:
    using EventPointer = std::unique_ptr<core::detail::StateEventBase>;

    State() = default;

    // --- queries ---
    bool isNew() const { return lastPlayer_ == kNoPlayer; }
    bool isNewRound() const { return winningPlayer_ == kNoPlayer; }
    bool isOver() const { return countFinishedPlayers() == kPlayerCount; }
    bool isTerminal() const { return isOver(); }
    unsigned countFinishedPlayers() const {
        unsigned count = 0;
        for (const auto& player : players_)
            count += player.isFinished();
        return count;
    }
    bool isBombRound() const;
    unsigned getNextPlayerIndex() const { return nextPlayer_; }
    void setNextPlayerIndex(unsigned index) { nextPlayer_ = index; }
    unsigned getLastPlayerIndex() const { return lastPlayer_; }
    // The seat whose combination is on the table, or kNoPlayer.
    unsigned getWinningPlayerIndex() const { return winningPlayer_; }
    float getAccumulatedPoints() const { return accumulatedPoints_; }
    const PlayerState& getPlayerState(unsigned i) const { return players_.at(i); }
    bool isFinished(unsigned i) const { return players_.at(i).isFinished(); }
    bool isPassed(unsigned i) const { return players_.at(i).isPassed(); }
    PlayerRanking getRanking(unsigned i) const { return players_.at(i).getRanking(); }
    float getPoints(unsigned i) const { return players_.at(i).getPoints(); }
    const CardCollection& getCollection(unsigned i) const {
        return players_.at(i).getCardCollection();
    }
    CardCollection& getCollection(unsigned i) { return players_.at(i).getCardCollection(); }
    void setCollection(unsigned i, const CardCollection& cards) {
        players_.at(i).setCardCollection(cards);
    }
    // Only the seat's own hand tells whether it passed on a combination it
    // could have beaten; a search re-dealing that hand forgets it.
    void forgetCompensation(unsigned i) { players_.at(i).forgetCompensation(); }
    CardCollection getWinningCollection() const { return winning_; }
    Action getLastAction() const { return lastAction_; }
    CardCollection getLastCollection() const { return lastAction_.getCollection(); }
    CardCollection getRequiredCollection() const { return required_; }
    void setRequiredCollection(const CardCollection& cards) { required_ = cards; }
    // The opening of a following deal needs no particular cards in this game.
    CardCollection getNextRequiredCollection() const { return CardCollection{}; }
    unsigned getFirstPlayerIndex() const;
    unsigned getNextRanking() const;
    PointMode getPointMode() const { return pointMode_; }
    void setPointMode(PointMode mode) { pointMode_ = mode; }
    const Rules& getRules() const { return rules_; }
    void setRules(const Rules& rules) { rules_ = rules; }
    // The seat whose dealt hand ended the deal at once, and why; kNoPlayer
    // and InstantWin::None when the deal was played.
    unsigned getInstantWinner() const;
    InstantWin getInstantWin() const;
    // Ends a fresh deal at once when the rules have instant wins and a hand
    // is one: the holder first in turn from the opening seat, every other
    // seat frozen with its cards. False when no hand wins.
    bool settleInstantWin(core::EventList* events);
    // Whether the seat may make this play under the deal's rules beyond
    // what it is and what it beats: it may not go out on twos when that is
    // forbidden, nor keep nothing but twos and four-of-a-kinds.
    bool keepsPlayableHand(unsigned seat, CardCollection play) const {
        return keepsPlayable(players_[seat].getCardCollection(), play, rules_.outOnTwos);
    }

    // --- what the search needs ---
    float getReward(unsigned i) const { return getPoints(i); }
    std::vector<Action> getActions() const { return getLegalMoves(nextPlayer_); }
    void applyAction(const Action& action);
    void applyRandomAction() { playRandomMove(); }
    // Random moves to the end of the deal, on the thread's generator.
    void playOut();

    // --- what the controller needs ---
    void applyAction(const Action& action, core::EventList* events);
    EventPointer newGameEvent() const;
    EventPointer nextTurnEvent() const;
    KeyValueMap save() const;
    bool load(const KeyValueMap& map);

    // --- move lists ---
    // Delivers the seat's moves under the deal's rules: a seat that passed
    // this round may only pass, the opening must contain the required cards,
    // and no play may leave a hand of nothing but twos and four-of-a-kinds.
    template <class Tag, class F>
    void findMoves(unsigned seat, F&& deliver) const;
    std::vector<Action> getLegalMoves(unsigned seat) const;
    // The most common answer, to a single below the twos, without the list:
    // the generator whose single answers are exactly the seat's moves after
    // the pass, in their order. None when the seat's moves are not that (it
    // passed, or the table holds something else), or when its hand has fewer
    // than two plain cards and the list may leave some of them out.
    std::optional<Generator> singleAnswers(unsigned seat) const;
    std::vector<Action> getPossibleMoves(unsigned seat) const;
    void playRandomMove() { playRandomMove(nextPlayer_); }
    void playRandomMove(unsigned seat);
    void playRandomMove(unsigned seat, core::random::PlayoutGenerator& generator);

    // --- settlement (with events when the list is given) ---
    template <class P, bool WithEvents = true>
    void checkFinished(unsigned seat, core::EventList* events);
    template <class P, bool WithEvents = true>
    float checkFrozenPlayers(unsigned winner, core::EventList* events);
    template <class P, bool WithEvents = true>
    float freeze(unsigned seat, core::EventList* events);
    template <class P, bool WithEvents = true>
    void checkOver(unsigned finisher, core::EventList* events);

    // --- events ---
    void notifyPointsChangedEvent(unsigned seat, float points, float delta,
                                  core::EventList* events) const;
    void notifyFinishedEvent(unsigned seat, PlayerRanking ranking, core::EventList* events) const;
    void notifyGameOverEvent(core::EventList* events) const;

    bool operator==(const State&) const = default;

private:
    template <bool WithEvents>
    void apply(unsigned seat, const Action& action, core::EventList* events);
    template <class P, bool WithEvents>
    void play(unsigned seat, const Action& action, core::EventList* events);
    template <class P, bool WithEvents>
    void pass(unsigned seat, core::EventList* events);
    template <class P, bool WithEvents>
    void nextTurn(core::EventList* events);
    template <class P, bool WithEvents>
    void newRound(core::EventList* events);
    template <class P, bool WithEvents>
    void settleInstantWin(unsigned winner, core::EventList* events);
    template <bool WithEvents>
    void notifyPoints(unsigned seat, float delta, core::EventList* events) const {
        if constexpr (WithEvents)
            notifyPointsChangedEvent(seat, getPoints(seat), delta, events);
    }
    void checkBombRound() const;
    bool isOutOfRound(unsigned seat) const;
    unsigned nextSeatInRound() const;
    bool answerSingleAtRandom(unsigned seat, core::random::PlayoutGenerator& random);
    bool isValid() const;
    bool loadRules(const KeyValueMap& map);
    template <class Tag, class F>
    static void goOutOnTwos(const Generator& generator, CardCollection hand, F& deliver);
    static constexpr bool keepsPlayable(CardCollection hand, CardCollection play, bool outOnTwos) {
        if (!outOnTwos && Checker::goesOutOnTwos(hand, play))
            return false;
        return !Checker::isOnly2AndFoaks(hand ^ play);
    }
    // The cards that are neither twos nor of a four of a kind in the hand.
    static constexpr CardCollection plainCards(CardCollection hand) {
        const std::uint64_t foaks = Checker::completeRanks(hand) * 0xF;
        return hand - CardCollection{foaks | CardCollection::kTwosMask};
    }
    static unsigned following(unsigned seat) { return (seat + 1) % kPlayerCount; }

    std::array<PlayerState, kPlayerCount> players_{};
    Action lastAction_;        // the last play; a pass does not replace it
    CardCollection winning_;   // on top of the current round
    CardCollection required_;  // what the next play must contain
    unsigned lastPlayer_ = kNoPlayer;
    unsigned nextPlayer_ = 0;
    unsigned winningPlayer_ = kNoPlayer;
    unsigned beatenPlayer_ = kNoPlayer;  // whose combination the top one beat
    float accumulatedPoints_ = 0;        // chop value of everything beaten this round
    PointMode pointMode_ = PointMode::Score;
    Rules rules_{};
    mutable bool bombRound_ = false;  // cache of checkBombRound; not saved
};

template <class Tag, class F>
[[gnu::always_inline]] inline void State::findMoves(unsigned seat, F&& deliver) const {
    const PlayerState& player = players_[seat];
    if (player.isPassed()) {
        deliver(Action::createPassAction());
        return;
    }
    const CardCollection hand = player.getCardCollection();
    const Generator generator(hand, winning_, rules_.set);
    // A play that leaves a card neither a two nor of a four of a kind keeps
    // the hand playable; only the few others need the whole test.
    auto keepsPlayable = [hand, plain = plainCards(hand),
                          outOnTwos = rules_.outOnTwos](CardCollection c) {
        return !(plain - c).empty() || State::keepsPlayable(hand, c, outOnTwos);
    };
    if (!required_.empty()) {
        if (Checker::is3DoiThong(required_)) {
            if (hand.contains(required_))
                deliver(Action::createPlayAction(required_));
            return;
        }
        bool delivered = false;
        generator.findLegalMoves(
            [&](CardCollection c) {
                if (!c.empty() && c.contains(required_) && keepsPlayable(c)) {
                    delivered = true;
                    deliver(Action::createPlayAction(c));
                }
            },
            Tag{});
        // A hand whose every opening with the required cards would leave only
        // twos and four-of-a-kinds would otherwise have no move at all, and
        // the deal could never go on: then any opening with them is allowed.
        if (!delivered) {
            generator.findLegalMoves(
                [&](CardCollection c) {
                    if (!c.empty() && c.contains(required_))
                        deliver(Action::createPlayAction(c));
                },
                Tag{});
        }
        return;
    }
    bool played = false;
    generator.findLegalMoves(
        [&](CardCollection c) {
            if (c.empty()) {
                deliver(Action::createPassAction());
            } else if (keepsPlayable(c)) {
                played = true;
                deliver(Action::createPlayAction(c));
            }
        },
        Tag{});
    if (isNew() && !rules_.isStandard()) {
        generator.findDoubleSequences(
            [&](CardCollection c) {
                if (keepsPlayable(c))
                    deliver(Action::createPlayAction(c));
            },
            Tag{}, Generator::getDefaultDoubleSequencePredicate());
    }
    if (!played && winning_.empty() && !rules_.outOnTwos)
        goOutOnTwos<Tag>(generator, hand, deliver);
}

// A lead must play something: a hand of nothing but twos, which may not go
// out on them, goes out on them all the same. Out of line, so the common
// path stays as small as it was.
template <class Tag, class F>
[[gnu::noinline]] void State::goOutOnTwos(const Generator& generator, CardCollection hand,
                                          F& deliver) {
    generator.findLegalMoves(
        [&](CardCollection c) {
            if (!c.empty() && !Checker::isOnly2AndFoaks(hand ^ c))
                deliver(Action::createPlayAction(c));
        },
        Tag{});
}

}  // namespace engine::tarn
