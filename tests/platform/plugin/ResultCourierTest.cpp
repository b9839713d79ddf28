/*
 * Checks that posted ad results reach the current listener in order and on a thread other than the
 * caller's. Delivery is asynchronous, so the tests wait on a log before they compare; each log is
 * declared before the courier and so outlives it.
 */
#include <gtest/gtest.h>

#include "platform/plugin/ads/ResultCourier.h"
#include "tests/platform/plugin/AdTestSupport.h"

namespace veltro::plugin::ads {
namespace {

TEST(ResultCourierTest, DeliversInOrderOnItsOwnThread) {
    testing::ResultLog log;
    ResultCourier courier;
    courier.setListener([&log](int code, const std::string&) { log.add(code); });
    for (int code : {63, 75, 74}) {
        courier.post(code, "");
    }
    EXPECT_EQ(log.waitFor(3), (std::vector<int>{63, 75, 74}));
    for (const auto& thread : log.threads()) {
        EXPECT_NE(thread, std::this_thread::get_id());
    }
}

TEST(ResultCourierTest, AReplacedListenerHearsNothingMore) {
    testing::ResultLog first, second;
    ResultCourier courier;
    courier.setListener([&first](int code, const std::string&) { first.add(code); });
    courier.post(1, "");
    // Code 1 must have arrived before the listener changes, or it could still be waiting when the
    // second one takes over.
    ASSERT_EQ(first.waitFor(1).size(), 1u);
    courier.setListener([&second](int code, const std::string&) { second.add(code); });
    courier.post(2, "");
    EXPECT_EQ(second.waitFor(1), std::vector<int>{2});
    EXPECT_EQ(first.codes(), std::vector<int>{1});
}

}  // namespace
}  // namespace veltro::plugin::ads
