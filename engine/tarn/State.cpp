/*
 * Carries one deal forward, one move at a time. A move goes through apply, which picks the scoring
 * constants, to play or pass; these update the hand, the combination on top and the last mover.
 * nextTurn then either hands the turn to the next seat still in the round or lets newRound settle
 * chops and give the lead away. The random moves of the search take the same path with events
 * switched off, so both uses share one set of rules. The functions at the end turn the current
 * state into events and leave it unchanged.
 */
#include "engine/tarn/State.h"

#include "engine/core/Description.h"
#include "engine/core/DevLog.h"
#include "engine/core/Random.h"
#include "engine/tarn/Evaluator.h"
#include "engine/tarn/StateEvents.h"

namespace engine::tarn {

// While the flag is false the top combination is tested again on each call, since a later play may
// turn the round into a bomb round. Once true it sticks until newRound clears it.
void State::checkBombRound() const {
    if (!bombRound_)
        bombRound_ = Checker::isTwos(winning_) || Checker::isBomb(winning_);
}

bool State::isBombRound() const {
    checkBombRound();
    return bombRound_;
}

// Reads the cached flag without refreshing it, so nextTurn calls checkBombRound first. In a bomb
// round a separate pass flag counts, the one play resets for every seat.
bool State::isOutOfRound(unsigned seat) const {
    const PlayerState& player = players_[seat];
    return bombRound_ ? player.isPassedBomb() : player.isPassed();
}

// Frozen seats are finished but take no place. With two seats finished, one of them frozen, placed
// is 1 and the next place is 2.
unsigned State::getNextRanking() const {
    unsigned placed = 0;
    for (const auto& player : players_) {
        PlayerRanking r = player.getRanking();
        placed +=
            player.isFinished() && r != PlayerRanking::Frozen && r != PlayerRanking::FrozenPayer;
    }
    return placed + 1;
}

// A FrozenPayer on any seat takes precedence over a First, hence two full scans. Both run from the
// highest seat down, so the highest match is returned.
unsigned State::getFirstPlayerIndex() const {
    for (unsigned seat = kPlayerCount; seat-- > 0;) {
        if (getRanking(seat) == PlayerRanking::FrozenPayer)
            return seat;
    }
    for (unsigned seat = kPlayerCount; seat-- > 0;) {
        PlayerRanking r = getRanking(seat);
        if (r == PlayerRanking::First || r == PlayerRanking::FirstFreezing)
            return seat;
    }
    return kNoPlayer;
}

void State::applyAction(const Action& action) {
    apply<false>(nextPlayer_, action, nullptr);
}

void State::applyAction(const Action& action, core::EventList* events) {
    apply<true>(nextPlayer_, action, events);
}

template <bool WithEvents>
void State::apply(unsigned seat, const Action& action, core::EventList* events) {
    if (pointMode_ == PointMode::Casino) {
        play<points::CasinoPoints, WithEvents>(seat, action, events);
    } else {
        play<points::ScorePoints, WithEvents>(seat, action, events);
    }
}

template <class P, bool WithEvents>
void State::play(unsigned seat, const Action& action, core::EventList* events) {
    const CardCollection cards = action.getCollection();
    if (cards.empty()) {
        pass<P, WithEvents>(seat, events);
        return;
    }
    // A play uses up the demand for particular cards; a pass has returned above and leaves it
    // standing.
    required_ = CardCollection{};
    // The table's moves come from outside; the search's from the generator.
    if constexpr (WithEvents) {
        if (!winning_.empty() && !Checker::isGreaterThan(cards, winning_, rules_.set)) {
            core::devlog::write("--collection--:%s \n", getDescription(cards).c_str());
            core::devlog::write("--winningCollection_--:%s \n", getDescription(winning_).c_str());
        }
    }
    // Has to come before winning_ is replaced: what is added is the value of the combination being
    // beaten, not of the new one.
    accumulatedPoints_ += Evaluator<P>::evaluate(winning_, rules_.set);
    const CardCollection previous = winning_;
    winning_ = cards;
    // The old top seat is saved before it is overwritten. On a lead it is kNoPlayer, so a round in
    // which nobody was beaten pays nothing.
    beatenPlayer_ = winningPlayer_;
    winningPlayer_ = seat;
    players_[seat].play(cards);
    // Pushed before lastPlayer_ is set, because isNew() reads that field and is true only until
    // the first move.
    StateEventPusher<WithEvents>::template push<PlayEvent>(
        events, seat, previous, cards, players_[seat].getCardCollection(), isNew());
    lastPlayer_ = seat;
    lastAction_ = action;
    for (auto& player : players_)
        player.resetPassBomb();
    // Only a seat that played out can have ended the deal.
    if (!players_[seat].isOutOfCards()) {
        nextTurn<P, WithEvents>(events);
        return;
    }
    checkFinished<P, WithEvents>(seat, events);
    if (countFinishedPlayers() < kPlayerCount)
        nextTurn<P, WithEvents>(events);
}

template <class P, bool WithEvents>
void State::pass(unsigned seat, core::EventList* events) {
    players_[seat].pass(winning_, rules_.set);
    StateEventPusher<WithEvents>::template push<PassEvent>(events, seat,
                                                           players_[seat].getCardCollection());
    // nextSeatInRound starts counting after lastPlayer_, so this must be set before nextTurn.
    lastPlayer_ = seat;
    nextTurn<P, WithEvents>(events);
}

// The first seat after the last mover that is still in the round, or the
// seat on top; a mask of the seats instead of a walk, whose branches a
// play-out could not predict. Only a pass on lead, which no caller makes,
// could leave no such seat: then the one after the last mover.
unsigned State::nextSeatInRound() const {
    unsigned open = 0;
    for (unsigned seat = 0; seat < kPlayerCount; ++seat)
        open |= static_cast<unsigned>(!isOutOfRound(seat)) << seat;
    // The top seat counts as open whatever its own flag says, so the turn can come back to it and
    // nextTurn can close the round.
    if (winningPlayer_ < kPlayerCount)
        open |= 1u << winningPlayer_;
    const unsigned start = following(lastPlayer_);
    // Doubling the mask lets the search wrap past the last seat. With seats 0 and 3 open (1001)
    // and seat 1 the last mover, start is 2; 10011001 shifted by 2 and cut to four bits is 0110,
    // whose lowest bit is 1, giving seat 3.
    const unsigned ahead = ((open | open << kPlayerCount) >> start) & ((1u << kPlayerCount) - 1);
    return ahead == 0 ? start : (start + core::bits::lowestBit(ahead)) % kPlayerCount;
}

template <class P, bool WithEvents>
void State::nextTurn(core::EventList* events) {
    checkBombRound();
    const unsigned seat = nextSeatInRound();
    if (seat == winningPlayer_) {
        newRound<P, WithEvents>(events);
    } else {
        nextPlayer_ = seat;
    }
}

template <class P, bool WithEvents>
void State::newRound(core::EventList* events) {
    // Only the seat beaten last pays, and for the whole round: if B beat A and C beat B, B pays C
    // the value of both beaten combinations. Nothing moves if B has no cards left or the top is no
    // chop.
    if (beatenPlayer_ != kNoPlayer && !players_[beatenPlayer_].isOutOfCards() &&
        accumulatedPoints_ > 0 && Checker::isChop(winning_, rules_.set)) {
        players_[beatenPlayer_].addPoints(-accumulatedPoints_);
        players_[winningPlayer_].addPoints(accumulatedPoints_);
        // Both transfers are done before the first event, which is given the whole state.
        notifyPoints<WithEvents>(beatenPlayer_, -accumulatedPoints_, events);
        notifyPoints<WithEvents>(winningPlayer_, accumulatedPoints_, events);
    }
    for (auto& player : players_)
        player.newRound();
    bombRound_ = false;
    winning_ = CardCollection{};
    // Read before winningPlayer_ is cleared below.
    nextPlayer_ = winningPlayer_;
    beatenPlayer_ = kNoPlayer;
    winningPlayer_ = kNoPlayer;
    accumulatedPoints_ = 0;
    // A finished winner passes the lead on to the next unfinished seat. The step limit ends the
    // walk even if no seat is left.
    for (unsigned step = 0; step < kPlayerCount && players_[nextPlayer_].isFinished(); ++step) {
        nextPlayer_ = following(nextPlayer_);
    }
}

// Every optimised-mode move is equally likely. The moves are gathered on the
// stack and one is drawn, so a play-out spends one draw per move (none when
// only one move exists); a seat has never been seen to hold more than a few
// dozen moves, and the rare longer list is walked a second time instead.
void State::playRandomMove(unsigned seat) {
    playRandomMove(seat, core::random::threadGenerator());
}

void State::playOut() {
    auto& generator = core::random::threadGenerator();
    while (!isTerminal())
        playRandomMove(nextPlayer_, generator);
}

void State::playRandomMove(unsigned seat, core::random::PlayoutGenerator& generator) {
    if (seat >= kPlayerCount)
        return;
    // A seat out of the round has the pass alone, and spends no draw on it.
    if (players_[seat].isPassed()) {
        apply<false>(seat, Action::createPassAction(), nullptr);
        return;
    }
    if (answerSingleAtRandom(seat, generator))
        return;
    StaticVector<Action, 64> moves;
    std::uint32_t count = 0;
    findMoves<find_optimized_tag>(seat, [&](const Action& action) {
        if (count++ < moves.capacity())
            moves.push_back(action);
    });
    // Stays the pass if findMoves delivers nothing.
    Action chosen = Action::createPassAction();
    if (count == 1) {
        chosen = moves[0];
    } else if (count > 1) {
        // count may exceed the 64 stored moves. Of 70 moves, pick 66 is not in the list, so the
        // second walk counts up to index 66; this needs findMoves to deliver in the same order
        // both times.
        const std::uint32_t pick = generator.below(count);
        if (pick < moves.size()) {
            chosen = moves[pick];
        } else {
            std::uint32_t index = 0;
            findMoves<find_optimized_tag>(seat, [&](const Action& action) {
                if (index++ == pick)
                    chosen = action;
            });
        }
    }
    apply<false>(seat, chosen, nullptr);
}

std::optional<Generator> State::singleAnswers(unsigned seat) const {
    const PlayerState& player = players_[seat];
    if (player.isPassed() || !required_.empty())
        return std::nullopt;
    const CardCollection hand = player.getCardCollection();
    const Generator generator(hand, winning_, rules_.set);
    // With two plain cards, any single leaves at least one behind, so the playable-hand test in
    // findMoves could reject none of the answers.
    if (!generator.isSingleBelowTwos() || plainCards(hand).size() < 2)
        return std::nullopt;
    return generator;
}

// The same one draw as from the list, and so the same move.
bool State::answerSingleAtRandom(unsigned seat, core::random::PlayoutGenerator& random) {
    const auto generator = singleAnswers(seat);
    if (!generator)
        return false;
    // Slot 0 is the pass and the answers follow. Three answers make count 4, and a pick of 2 plays
    // singleAnswer(1). With no answer the pass is forced and costs no draw.
    const unsigned count = 1 + core::bits::count(generator->singleAnswers());
    const unsigned pick = count == 1 ? 0 : random.below(count);
    const Action chosen =
        pick == 0 ? Action::createPassAction()
                  : Action::createPlayAction(CardCollection::of(generator->singleAnswer(pick - 1)));
    apply<false>(seat, chosen, nullptr);
    return true;
}

State::EventPointer State::newGameEvent() const {
    if (!isNew())
        return nullptr;
    Hands hands;
    for (unsigned seat = 0; seat < kPlayerCount; ++seat)
        hands[seat] = getCollection(seat);
    return std::make_unique<NewGameEvent>(nextPlayer_, hands);
}

// A fresh deal or a new round asks for a lead, a round under way for an answer to the top
// combination; a finished deal gives null.
State::EventPointer State::nextTurnEvent() const {
    if (!isNew()) {
        if (isOver())
            return nullptr;
        if (!isNewRound()) {
            return std::make_unique<TurnToBeatEvent>(nextPlayer_, isPassed(nextPlayer_),
                                                     getCollection(nextPlayer_), winning_);
        }
    }
    return std::make_unique<TurnToLeadEvent>(nextPlayer_, getCollection(nextPlayer_));
}

// Pushes unconditionally; notifyPoints drops the call when events are off.
void State::notifyPointsChangedEvent(unsigned seat, float points, float delta,
                                     core::EventList* events) const {
    StateEventPusher<true>::push<PointsChangedEvent>(events, seat, points, delta, *this);
}

void State::notifyFinishedEvent(unsigned seat, PlayerRanking ranking,
                                core::EventList* events) const {
    StateEventPusher<true>::push<FinishedEvent>(events, seat, ranking, getCollection(seat));
}

void State::notifyGameOverEvent(core::EventList* events) const {
    StateEventPusher<true>::push<GameOverEvent>(events);
}

}  // namespace engine::tarn
