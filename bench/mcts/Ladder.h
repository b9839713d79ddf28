#pragma once
// A four-seat climbing game for the search benchmark, shaped like the real
// one so the figures mean something: 52 cards dealt 13 a seat as 64-bit
// masks (card id = rank × 4 + suit), singles and pairs, a higher combination
// of the same size beats the one on the table, passing drops a seat from the
// trick, and the deal ends when three seats are out. The state is a
// trivially copyable value of well under 128 bytes, and random play-outs
// neither allocate nor collect moves.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <ostream>
#include <random>
#include <type_traits>
#include <vector>

#include "mcts/StateProtocol.h"

namespace mcts::bench {

struct Play : ActionProtocol {
    Play() = default;
    explicit Play(std::uint64_t mask) : cards(mask) {}

    void dump(std::ostream& out) const { out << "play " << cards; }
    bool operator==(const Play& other) const { return cards == other.cards; }

    std::uint64_t cards = 0;  // the cards played; none for a pass
};

class Ladder : public StateProtocol<Play> {
public:
    // A seeded deal; seat 0 leads.
    explicit Ladder(std::uint32_t seed) {
        std::array<unsigned, 52> deck{};
        for (unsigned card = 0; card < 52; ++card) {
            deck[card] = card;
        }
        std::mt19937 generator(seed);
        std::shuffle(deck.begin(), deck.end(), generator);
        for (unsigned i = 0; i < 52; ++i) {
            hands_[i / 13] |= std::uint64_t{1} << deck[i];
        }
    }

    bool isTerminal() const { return std::popcount(finished_) >= 3; }
    unsigned getLastPlayerIndex() const { return last_; }
    unsigned getNextPlayerIndex() const { return next_; }
    static unsigned getPlayerCount() { return 4; }
    float getReward(unsigned player) const { return kPlaceReward[place_[player]]; }
    Play getLastAction() const { return lastAction_; }

    std::vector<Play> getActions() const {
        std::vector<Play> actions;
        forEachAction([&](std::uint64_t cards) {
            actions.push_back(Play(cards));
            return false;
        });
        return actions;
    }

    void applyAction(const Play& play) {
        last_ = next_;
        lastAction_ = play;
        if (play.cards == 0) {
            passed_ |= bit(last_);
        } else {
            playCards(play.cards);
        }
        if (!isTerminal()) {
            advanceFrom(last_);
        }
    }

    void applyRandomAction() {
        unsigned count = 0;
        forEachAction([&](std::uint64_t) {
            ++count;
            return false;
        });
        unsigned chosen = std::uniform_int_distribution<unsigned>(0, count - 1)(generator());
        std::uint64_t cards = 0;
        forEachAction([&](std::uint64_t candidate) {
            cards = candidate;
            return chosen-- == 0;
        });
        applyAction(Play(cards));
    }

private:
    static constexpr std::array<float, 4> kPlaceReward = {3.0f, 1.0f, -1.0f, -3.0f};

    static std::uint64_t bit(unsigned index) { return std::uint64_t{1} << index; }
    static unsigned highest(std::uint64_t mask) { return 63u - std::countl_zero(mask); }

    static std::minstd_rand& generator() {
        thread_local std::minstd_rand instance(std::random_device{}());
        return instance;
    }

    bool isActive(unsigned seat) const { return (finished_ & bit(seat)) == 0; }

    // Calls visit(cards) for every legal move (0 for a pass) until it
    // returns true.
    template <class Visit>
    void forEachAction(Visit&& visit) const {
        if (isTerminal()) {
            return;
        }
        const std::uint64_t hand = hands_[next_];
        const unsigned size = static_cast<unsigned>(std::popcount(top_));
        if (top_ != 0 && visit(0)) {
            return;
        }
        const unsigned floor = top_ == 0 ? 0 : highest(top_) + 1;
        for (std::uint64_t rest = hand & ~(bit(floor) - 1); rest != 0; rest &= rest - 1) {
            const unsigned card = static_cast<unsigned>(std::countr_zero(rest));
            if (size != 2 && visit(bit(card))) {
                return;
            }
            // Pairs are named by their higher card, partnered with each lower
            // card of its rank.
            if (size != 1) {
                for (unsigned low = card & ~3u; low < card; ++low) {
                    if ((hand & bit(low)) != 0 && visit(bit(low) | bit(card))) {
                        return;
                    }
                }
            }
        }
    }

    void playCards(std::uint64_t cards) {
        hands_[last_] &= ~cards;
        top_ = cards;
        topPlayer_ = last_;
        if (hands_[last_] == 0) {
            finish(last_);
        }
    }

    void finish(unsigned seat) {
        place_[seat] = static_cast<std::uint8_t>(std::popcount(finished_));
        finished_ |= bit(seat);
        if (isTerminal()) {
            for (unsigned other = 0; other < 4; ++other) {
                if (isActive(other)) {
                    place_[other] = 3;
                }
            }
        }
    }

    // The next seat still in the trick moves; when the turn comes back to
    // the seat on top, or nobody is left in the trick, a new trick starts.
    void advanceFrom(unsigned seat) {
        for (unsigned step = 1; step <= 4; ++step) {
            const unsigned candidate = (seat + step) % 4;
            if (!isActive(candidate)) {
                continue;
            }
            if (candidate == topPlayer_) {
                return startTrick(candidate);
            }
            if ((passed_ & bit(candidate)) == 0) {
                next_ = candidate;
                return;
            }
        }
        for (unsigned step = 1; step <= 4; ++step) {
            if (isActive((topPlayer_ + step) % 4)) {
                return startTrick((topPlayer_ + step) % 4);
            }
        }
    }

    void startTrick(unsigned leader) {
        top_ = 0;
        passed_ = 0;
        next_ = leader;
    }

    std::array<std::uint64_t, 4> hands_{};  // each seat's cards
    std::uint64_t top_ = 0;                 // the combination to beat; none when leading
    Play lastAction_;                       // the move that led here
    std::array<std::uint8_t, 4> place_{};   // finishing place of each seat once out
    std::uint8_t finished_ = 0;             // seats that are out
    std::uint8_t passed_ = 0;               // seats out of the current trick
    std::uint8_t next_ = 0;                 // the seat to move
    std::uint8_t last_ = 3;                 // the seat that moved last
    std::uint8_t topPlayer_ = 0;            // the seat whose play is on top
};

static_assert(State<Ladder>);
static_assert(std::is_trivially_copyable_v<Ladder> && sizeof(Ladder) <= 128);

}  // namespace mcts::bench
