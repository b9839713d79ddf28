// How a deal settles: places, freezing, the leftovers of the last seat.
// (Chops are settled where a round ends, in State.cpp.)
#include "engine/tarn/Fragmentor.h"
#include "engine/tarn/State.h"
#include "engine/tarn/StateEvents.h"

namespace engine::tarn {

// Does nothing while the seat still holds cards. Otherwise it gives the seat its place and points,
// then lets checkOver see whether the deal has ended. A first place also settles the seats still
// holding a full hand.
template <class P, bool WithEvents>
void State::checkFinished(unsigned seat, core::EventList* events) {
    PlayerState& player = players_[seat];
    if (!player.isOutOfCards())
        return;
    const unsigned place = getNextRanking();
    PlayerRanking ranking = static_cast<PlayerRanking>(place);
    float change = points::placePoints<P>(place);
    if (place == 1) {
        const float frozen = checkFrozenPlayers<P, WithEvents>(seat, events);
        if (frozen != 0) {
            // The winner takes the frozen total with its sign turned, so these payments sum to
            // zero. They replace the first-place points, hence the zero change below.
            player.addPoints(-frozen);
            notifyPoints<WithEvents>(seat, -frozen, events);
            ranking = PlayerRanking::FirstFreezing;
            change = 0;
        }
    }
    player.addPoints(change);
    // Must precede checkOver, which counts finished seats and has to include this one.
    player.finish(ranking);
    if constexpr (WithEvents) {
        notifyFinishedEvent(seat, ranking, events);
        notifyPointsChangedEvent(seat, player.getPoints(), change, events);
    }
    checkOver<P, WithEvents>(seat, events);
}

// Finishes the untouched hands as frozen, charges their penalties and returns the total for the
// caller to credit to the winner. The winner is out of cards, so the full-hand test passes it
// over.
template <class P, bool WithEvents>
float State::checkFrozenPlayers(unsigned winner, core::EventList* events) {
    StaticVector<unsigned, kPlayerCount> frozen;
    for (unsigned seat = kPlayerCount; seat-- > 0;) {
        PlayerState& player = players_[seat];
        if (!player.isFinished() && player.getCardCollection().size() == kHandSize) {
            player.finish(PlayerRanking::Frozen);
            frozen.push_back(seat);
        }
    }
    unsigned payer = kNoPlayer;
    // With two or more frozen seats, one may pay for all: the first after the winner whose
    // shouldCompensate holds. For winner 2 at a table of four the order is 3, 0, 1. The loop above
    // has already finished the frozen seats, which the isFinished test here relies on.
    if (frozen.size() >= 2) {
        for (unsigned step = 1; step < kPlayerCount; ++step) {
            unsigned seat = (winner + step) % kPlayerCount;
            if (players_[seat].isFinished() && players_[seat].shouldCompensate()) {
                payer = seat;
                break;
            }
        }
    }
    float total = 0;
    if (payer == kNoPlayer) {
        for (unsigned seat : frozen)
            total += freeze<P, WithEvents>(seat, events);
    } else {
        // The payer's own penalty is part of the sum, so it is charged once and the other frozen
        // seats lose nothing.
        for (unsigned seat : frozen)
            total += P::kFreezeBase - Fragmentor<P>::evaluate(getCollection(seat));
        players_[payer].addPoints(total);
        notifyPoints<WithEvents>(payer, total, events);
        players_[payer].finish(PlayerRanking::FrozenPayer);
    }
    if constexpr (WithEvents) {
        // Sent last, so that the payer is announced with its final ranking.
        for (unsigned seat : frozen)
            notifyFinishedEvent(seat, getRanking(seat), events);
    }
    return total;
}

template <class P, bool WithEvents>
float State::freeze(unsigned seat, core::EventList* events) {
    const float penalty = P::kFreezeBase - Fragmentor<P>::evaluate(getCollection(seat));
    players_[seat].addPoints(penalty);
    notifyPoints<WithEvents>(seat, penalty, events);
    return penalty;
}

template <class P, bool WithEvents>
void State::checkOver(unsigned finisher, core::EventList* events) {
    // Three finished seats end the deal. If the winner froze all three others, the loop finds no
    // open seat and only the game-over event goes out.
    if (countFinishedPlayers() < 3)
        return;
    for (unsigned seat = kPlayerCount; seat-- > 0;) {
        PlayerState& last = players_[seat];
        if (last.isFinished())
            continue;
        const unsigned place = getNextRanking();
        const float placePoints = points::placePoints<P>(place);
        last.addPoints(placePoints);
        last.finish(static_cast<PlayerRanking>(place));
        if constexpr (WithEvents) {
            notifyPointsChangedEvent(seat, last.getPoints(), placePoints, events);
            notifyFinishedEvent(seat, last.getRanking(), events);
        }
        // Only a fourth place pays for leftover cards, and the seat that just finished receives
        // the amount: a leftover of 3 gives -3 and +3.
        if (place == 4) {
            const float leftover = Fragmentor<P>::evaluate(last.getCardCollection());
            if (leftover != 0) {
                last.addPoints(-leftover);
                players_[finisher].addPoints(leftover);
                notifyPoints<WithEvents>(seat, -leftover, events);
                notifyPoints<WithEvents>(finisher, leftover, events);
            }
        }
        break;
    }
    if constexpr (WithEvents)
        notifyGameOverEvent(events);
}

// A new deal that is already over was ended by an instant win, and settleInstantWin marks its
// winner FirstFreezing.
unsigned State::getInstantWinner() const {
    if (!rules_.instantWins || !isNew() || !isOver())
        return kNoPlayer;
    for (unsigned seat = 0; seat < kPlayerCount; ++seat) {
        if (getRanking(seat) == PlayerRanking::FirstFreezing)
            return seat;
    }
    return kNoPlayer;
}

// Found again from the winner's hand, which the settlement leaves as dealt, so the kind of win
// needs no field.
InstantWin State::getInstantWin() const {
    const unsigned winner = getInstantWinner();
    return winner == kNoPlayer ? InstantWin::None
                               : InstantWins::find(getCollection(winner), rules_.set);
}

bool State::settleInstantWin(core::EventList* events) {
    // The finished count makes a second call return false instead of charging the points twice.
    if (!rules_.instantWins || !isNew() || countFinishedPlayers() != 0)
        return false;
    // When several hands qualify, the first from the opener on wins: opener 2 checks seats 2, 3,
    // 0, 1.
    const unsigned opener = nextPlayer_ < kPlayerCount ? nextPlayer_ : 0;
    for (unsigned step = 0; step < kPlayerCount; ++step) {
        const unsigned seat = (opener + step) % kPlayerCount;
        if (InstantWins::find(getCollection(seat), rules_.set) == InstantWin::None)
            continue;
        const bool withEvents = events != nullptr;
        if (pointMode_ == PointMode::Casino) {
            withEvents ? settleInstantWin<points::CasinoPoints, true>(seat, events)
                       : settleInstantWin<points::CasinoPoints, false>(seat, nullptr);
        } else {
            withEvents ? settleInstantWin<points::ScorePoints, true>(seat, events)
                       : settleInstantWin<points::ScorePoints, false>(seat, nullptr);
        }
        return true;
    }
    return false;
}

// As when the first seat plays out while the others still hold all their
// cards, except that nobody passed yet, so nobody pays for the others.
template <class P, bool WithEvents>
void State::settleInstantWin(unsigned winner, core::EventList* events) {
    float total = 0;
    for (unsigned seat = kPlayerCount; seat-- > 0;) {
        if (seat == winner)
            continue;
        players_[seat].finish(PlayerRanking::Frozen);
        total += freeze<P, WithEvents>(seat, events);
    }
    PlayerState& player = players_[winner];
    player.addPoints(-total);
    notifyPoints<WithEvents>(winner, -total, events);
    player.finish(PlayerRanking::FirstFreezing);
    if constexpr (WithEvents) {
        for (unsigned seat = kPlayerCount; seat-- > 0;) {
            if (seat != winner)
                notifyFinishedEvent(seat, PlayerRanking::Frozen, events);
        }
        notifyFinishedEvent(winner, PlayerRanking::FirstFreezing, events);
        // The change is 0 because notifyPoints has already reported the gain.
        notifyPointsChangedEvent(winner, player.getPoints(), 0, events);
        notifyGameOverEvent(events);
    }
}

// The template bodies live in this source file, so other files can link only the combinations
// instantiated here; a new points type needs its own pair of lines. settleInstantWin is not
// listed, as the calls above already instantiate it.
#define THIRTEEN_INSTANTIATE_SETTLEMENT(P, E)                                   \
    template void State::checkFinished<P, E>(unsigned, core::EventList*);       \
    template float State::checkFrozenPlayers<P, E>(unsigned, core::EventList*); \
    template float State::freeze<P, E>(unsigned, core::EventList*);             \
    template void State::checkOver<P, E>(unsigned, core::EventList*);

THIRTEEN_INSTANTIATE_SETTLEMENT(points::CasinoPoints, true)
THIRTEEN_INSTANTIATE_SETTLEMENT(points::CasinoPoints, false)
THIRTEEN_INSTANTIATE_SETTLEMENT(points::ScorePoints, true)
THIRTEEN_INSTANTIATE_SETTLEMENT(points::ScorePoints, false)
#undef THIRTEEN_INSTANTIATE_SETTLEMENT

}  // namespace engine::tarn
