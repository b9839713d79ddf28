#pragma once
// What a person at the terminal sees of a deal: the combination on top and
// who played it, the other seats' card counts, passes and places, their own
// hand sorted, and the moves they may make; and, for what they type, the
// move it names or the one-line reason it is refused. Cards are shown with
// the suit symbols when the terminal speaks UTF-8, as "10h" otherwise.
#include <optional>
#include <string>
#include <vector>

#include "engine/tarn/State.h"

namespace thirteen::cli {

class TerminalTable {
public:
    enum class Order { ByRank, BySuit };

    TerminalTable(unsigned userSeat, bool utf8) : userSeat_(userSeat), utf8_(utf8) {}

    // Whether the environment's locale (LC_ALL, LC_CTYPE, LANG) is UTF-8.
    static bool localeIsUtf8();

    std::string cardsText(engine::tarn::CardCollection cards) const;
    std::string handText(engine::tarn::CardCollection hand) const;
    void toggleOrder() { order_ = order_ == Order::ByRank ? Order::BySuit : Order::ByRank; }

    // Seat lines, the table and the user's hand and numbered moves.
    std::string describe(const engine::tarn::State& state,
                         const std::vector<engine::tarn::Action>& moves) const;
    void setTableOwner(unsigned seat) { tableOwner_ = seat; }

    // The move the text names, or the reason it names none.
    struct Reading {
        std::optional<engine::tarn::Action> move;
        std::string reason;
    };
    Reading read(const std::string& text, const engine::tarn::State& state,
                 const std::vector<engine::tarn::Action>& moves) const;

    // The seat's legal moves as listed: a pass first, then by size and by
    // highest card.
    static std::vector<engine::tarn::Action> listedMoves(const engine::tarn::State& state,
                                                         unsigned seat);

    std::string seatName(unsigned seat) const;
    static const char* placeName(engine::tarn::PlayerRanking ranking);

private:
    std::string reasonRefused(engine::tarn::CardCollection cards,
                              const engine::tarn::State& state) const;

    unsigned userSeat_;
    bool utf8_;
    Order order_ = Order::ByRank;
    unsigned tableOwner_ = engine::tarn::kNoPlayer;  // who played the combination on top
};

}  // namespace thirteen::cli
