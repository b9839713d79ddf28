#pragma once
// The fixed order in which the pruned generator offers the cards of one rank,
// by the rank's 4-bit group of suits (♠ 1, ♣ 2, ♦ 4, ♥ 8). Each entry lists
// subsets of the group. The full order holds for the twos, where any two
// cards are a pair; below them the mixed-colour pairs drop out.
#include <array>
#include <cstdint>

namespace engine::tarn::order {

struct SubsetList {
    std::uint8_t count;
    std::array<std::uint8_t, 15> subsets;
};

inline constexpr std::array<SubsetList, 16> kSinglesPairsTriplesFoaks{{
    {0, {}},
    {1, {1}},
    {1, {2}},
    {3, {1, 2, 3}},
    {1, {4}},
    {3, {1, 4, 5}},
    {3, {2, 4, 6}},
    {7, {1, 2, 4, 3, 5, 6, 7}},
    {1, {8}},
    {3, {1, 8, 9}},
    {3, {2, 8, 10}},
    {7, {1, 2, 8, 3, 10, 9, 11}},
    {3, {4, 8, 12}},
    {7, {1, 4, 8, 12, 5, 9, 13}},
    {7, {8, 4, 2, 12, 6, 10, 14}},
    {15, {1, 2, 4, 8, 3, 12, 5, 9, 6, 10, 7, 11, 13, 14, 15}},
}};

// The same below the twos, where mixed-colour pairs are no pairs.
inline constexpr std::array<SubsetList, 16> kSinglesPairsTriplesFoaksBelowTwos{{
    {0, {}},
    {1, {1}},
    {1, {2}},
    {3, {1, 2, 3}},
    {1, {4}},
    {2, {1, 4}},
    {2, {2, 4}},
    {5, {1, 2, 4, 3, 7}},
    {1, {8}},
    {2, {1, 8}},
    {2, {2, 8}},
    {5, {1, 2, 8, 3, 11}},
    {3, {4, 8, 12}},
    {5, {1, 4, 8, 12, 13}},
    {5, {8, 4, 2, 12, 14}},
    {11, {1, 2, 4, 8, 3, 12, 7, 11, 13, 14, 15}},
}};

// Pairs offered against a pair, in order, by the group of the answering rank.
inline constexpr std::array<SubsetList, 16> kPairs{{
    {0, {}},
    {0, {}},
    {0, {}},
    {1, {3}},
    {0, {}},
    {1, {5}},
    {1, {6}},
    {3, {3, 6, 5}},
    {0, {}},
    {1, {9}},
    {1, {10}},
    {3, {3, 9, 10}},
    {1, {12}},
    {3, {12, 5, 9}},
    {3, {12, 6, 10}},
    {6, {3, 12, 5, 9, 6, 10}},
}};

// The complete mode's pairs and triples of a rank, in its own order.
inline constexpr std::array<std::uint8_t, 6> kAllPairs{3, 5, 9, 6, 10, 12};
inline constexpr std::array<std::uint8_t, 4> kTriplesOfFour{14, 13, 11, 7};  // without ♠, ♣, ♦, ♥
inline constexpr std::array<std::uint8_t, 4> kTriplesOfFourAnswering{7, 11, 13,
                                                                     14};  // without ♥, ♦, ♣, ♠

constexpr bool isMixedPair(unsigned subset) {
    return subset == 5 || subset == 6 || subset == 9 || subset == 10;
}

// The standard set's groups of one rank, where any cards of a rank go
// together: one of each size per highest card, the lower cards the lowest
// (the singles; the lowest card with each higher one; the two lowest with
// each higher one; all four). Any other choice below the highest card beats
// and is beaten by the same plays.
constexpr std::array<SubsetList, 16> groupsByTopCard() {
    std::array<SubsetList, 16> table{};
    for (unsigned group = 1; group < 16; ++group) {
        auto& list = table[group];
        auto add = [&list](unsigned subset) {
            list.subsets[list.count++] = static_cast<std::uint8_t>(subset);
        };
        const unsigned low = group & (~group + 1);
        const unsigned rest = group & ~low;
        const unsigned second = rest & (~rest + 1);
        for (unsigned top = 1; top < 16; top <<= 1) {
            if ((group & top) != 0)
                add(top);
        }
        for (unsigned top = low << 1; top < 16; top <<= 1) {
            if ((group & top) != 0)
                add(low | top);
        }
        for (unsigned top = second << 1; second != 0 && top < 16; top <<= 1) {
            if ((group & top) != 0)
                add(low | second | top);
        }
        if (group == 0xF)
            add(0xF);
    }
    return table;
}
inline constexpr std::array<SubsetList, 16> kGroupsByTopCard = groupsByTopCard();

}  // namespace engine::tarn::order
