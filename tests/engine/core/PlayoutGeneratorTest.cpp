#include <gtest/gtest.h>

#include <vector>

#include "engine/core/PlayoutGenerator.h"
#include "engine/core/Random.h"

namespace {

using engine::core::random::PlayoutGenerator;

// A draw below n lands on every value below n and on nothing else, about
// as often each, for the lengths a seat's move list takes.
TEST(PlayoutGeneratorTest, DrawsBelowNCoverTheRangeEvenly) {
    PlayoutGenerator generator(9);
    for (std::uint32_t n : {1u, 2u, 3u, 4u, 7u, 13u, 40u, 64u, 200u}) {
        SCOPED_TRACE(n);
        std::vector<unsigned> hits(n, 0);
        const unsigned perValue = 400;
        for (unsigned i = 0; i < perValue * n; ++i) {
            const std::uint32_t value = generator.below(n);
            ASSERT_LT(value, n);
            ++hits[value];
        }
        for (unsigned value = 0; value < n; ++value) {
            EXPECT_GT(hits[value], perValue * 3 / 4) << value;
            EXPECT_LT(hits[value], perValue * 5 / 4) << value;
        }
    }
}

// Any seed gives a working generator, 0 included, and one seed one sequence;
// the thread's generator repeats after an injected seed as a deal does.
TEST(PlayoutGeneratorTest, ASeedGivesOneSequence) {
    for (std::uint64_t seed : {0ull, 1ull, 0xFFFFFFFFFFFFFFFFull}) {
        SCOPED_TRACE(seed);
        PlayoutGenerator a(seed), b(seed), other(seed + 1);
        bool differs = false;
        for (int i = 0; i < 64; ++i) {
            const std::uint32_t value = a();
            ASSERT_EQ(value, b());
            differs |= value != other();
        }
        EXPECT_TRUE(differs);
        EXPECT_NE(a, PlayoutGenerator{});
    }
    auto firstDraws = [] {
        engine::core::random::injectSeed(12);
        auto& generator = engine::core::random::threadGenerator();
        return std::vector<std::uint32_t>{generator(), generator(), generator()};
    };
    EXPECT_EQ(firstDraws(), firstDraws());
}

}  // namespace
