/*
 * Turns seat policies into text and back; the "human" that name gives is refused by parse.
 */
#include "engine/match/SeatPolicy.h"

#include "engine/tarn/ai/Difficulty.h"

namespace engine::match {

std::optional<SeatPolicy> SeatPolicy::parse(const std::string& text) {
    if (text == "random")
        return SeatPolicy{Kind::Random, 0};
    if (text == "greedy")
        return SeatPolicy{Kind::Greedy, 0};
    // Exactly one digit may follow the colon, so "mcts:3" can pass while "mcts:10" fails on its
    // length. The range test also keeps the digit conversion below valid.
    if (text.size() == 6 && text.compare(0, 5, "mcts:") == 0 &&
        text[5] >= '0' + tarn::kLowestLevel && text[5] <= '0' + tarn::kHighestLevel) {
        return SeatPolicy{Kind::Mcts, text[5] - '0'};
    }
    return std::nullopt;
}

std::string SeatPolicy::name() const {
    switch (kind) {
        case Kind::Mcts:
            return "mcts:" + std::to_string(level);
        case Kind::Random:
            return "random";
        case Kind::Greedy:
            return "greedy";
        case Kind::Human:
            return "human";
    }
    return "";
}

}  // namespace engine::match
