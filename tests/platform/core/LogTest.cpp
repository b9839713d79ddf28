/*
 * Swaps the log's sink for one that records lines, and reseeds the shared random generator to
 * check that it repeats itself. Both are shared by the whole process, so what a test sets there
 * outlives it unless it is put back.
 */
#include <gtest/gtest.h>

#include "platform/core/base/Log.h"
#include "platform/core/base/Random.h"

namespace {

using stage::Log;
using stage::LogLevel;

TEST(LogTest, AssertionsNameFileFunctionAndLineAtErrorLevel) {
    std::vector<std::tuple<LogLevel, std::string, std::string>> lines;
    auto previous =
        Log::setSink([&](LogLevel level, const std::string& tag, const std::string& text) {
            lines.emplace_back(level, tag, text);
        });
    // The assertion must stay on the very next line, or the expected text names the wrong one.
    const int line = __LINE__ + 1;
    STAGE_ASSERT(1 + 1 == 3);
    STAGE_ASSERT(1 + 1 == 2);
    Log::printf(LogLevel::Info, "table", "%d seats", 4);
    // Put back before the first ASSERT, which may return early and leave a sink that refers to
    // dead locals.
    Log::setSink(std::move(previous));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(std::get<0>(lines[0]), LogLevel::Error);
    EXPECT_EQ(std::get<1>(lines[0]), Log::AssertionTag);
    EXPECT_EQ(std::get<2>(lines[0]),
              std::string(__FILE__) + " function:TestBody line:" + std::to_string(line));
    EXPECT_EQ(std::get<2>(lines[1]), "4 seats");
}

TEST(RandomTest, SharedGeneratorIsSeedableAndStaysInRange) {
    stage::Random::seed(13);
    const int first = stage::Random::between(1, 6);
    stage::Random::seed(13);
    EXPECT_EQ(stage::Random::between(1, 6), first);
    for (int i = 0; i < 1000; ++i) {
        const float u = stage::Random::unit();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
    }
}

}  // namespace
