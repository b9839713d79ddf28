#pragma once
// Who sits in a seat of a headless match: the computer player at a level, or
// one of the two yardsticks used only for measuring it.
#include <optional>
#include <string>

namespace engine::match {

struct SeatPolicy {
    enum class Kind { Mcts, Random, Greedy };
    Kind kind = Kind::Random;
    int level = 3;  // for Mcts: the difficulty level 1..5

    // "mcts:L", "random" or "greedy"; nothing for anything else.
    static std::optional<SeatPolicy> parse(const std::string& text);
    std::string name() const;
    bool operator==(const SeatPolicy&) const = default;
};

}  // namespace engine::match
