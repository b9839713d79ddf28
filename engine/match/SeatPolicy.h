#pragma once
// Who sits in a seat of a headless match: the computer player at a level,
// one of the two yardsticks used only for measuring it, or a person whose
// moves the match asks for (never named in a seat list).
#include <optional>
#include <string>

namespace engine::match {

struct SeatPolicy {
    enum class Kind { Mcts, Random, Greedy, Human };
    Kind kind = Kind::Random;
    int level = 3;  // for Mcts: the difficulty level 1..6

    // "mcts:L", "random" or "greedy"; nothing for anything else.
    static std::optional<SeatPolicy> parse(const std::string& text);
    std::string name() const;
    bool operator==(const SeatPolicy&) const = default;
};

}  // namespace engine::match
