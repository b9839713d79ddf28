#pragma once
// The settlement constants of the two scoring modes, as tag types.
#include <array>

namespace engine::tarn::points {

struct CasinoPoints {
    static constexpr float kFirst = 2;
    static constexpr float kSecond = 1;
    static constexpr float kThird = -1;
    static constexpr float kLast = -2;
    static constexpr float kFreezeBase = -4;
    static constexpr std::array<float, 4> kTwo{0.5f, 1, 1.5f, 2};  // by suit ♠ ♣ ♦ ♥
    static constexpr float kFourOfAKind = 3.5f;
};

struct ScorePoints {
    static constexpr float kFirst = 3;
    static constexpr float kSecond = 2;
    static constexpr float kThird = 1;
    static constexpr float kLast = 0;
    static constexpr float kFreezeBase = -6;
    static constexpr std::array<float, 4> kTwo{1, 2, 3, 4};
    static constexpr float kFourOfAKind = 7;
};

// Place points by place 1..4.
template <class P>
constexpr float placePoints(unsigned place) {
    constexpr std::array<float, 5> table{0, P::kFirst, P::kSecond, P::kThird, P::kLast};
    return table[place];
}

}  // namespace engine::tarn::points
