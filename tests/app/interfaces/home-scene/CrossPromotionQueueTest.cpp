/*
 * Checks the order in which cross promotions take their turns. prepare() brings the queue in line
 * with a map of promotions, letting in those whose pictures are in the cache, and advance()
 * returns the front ID and moves it to the back. Cached pictures are real files in a temporary
 * data folder.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "app/interfaces/home-scene/CrossPromotionQueue.h"
#include "app/services/config/PictureCache.h"
#include "platform/files/FileUtils.h"
#include "tests/platform/files/TemporaryFolder.h"

namespace lanterra {
namespace {

class CrossPromotionQueueTest : public ::testing::Test {
protected:
    // The folder must be set before promotion() runs, since it writes the picture where
    // PictureCache places it.
    void SetUp() override { setenv("THIRTEEN_DATA_DIR", folder_.path().c_str(), 1); }
    void TearDown() override { unsetenv("THIRTEEN_DATA_DIR"); }

    // A promotion with one picture, cached or not.
    static AppEvent promotion(int id, bool cached) {
        AppEvent event;
        event.id = id;
        const std::string url = "https://cdn.test/promo-" + std::to_string(id) + ".png";
        event.imgUrls[url] = false;
        if (cached)
            stage::FileUtils::writeFile(PictureCache::pathFor(url), "picture");
        return event;
    }

    stage::testing::TemporaryFolder folder_;
};

TEST_F(CrossPromotionQueueTest, ReadyPromotionsTakeTurns) {
    std::map<int, AppEvent> promotions = {
        {7, promotion(7, true)}, {3, promotion(3, true)}, {5, promotion(5, false)}};
    CrossPromotionQueue queue;
    queue.prepare(promotions);
    EXPECT_EQ(queue.ids(), (std::deque<int>{3, 7}));
    EXPECT_EQ(queue.advance(), 3);
    EXPECT_EQ(queue.advance(), 7);
    // The turns leave the queue at 7, 3, which is why 5 lands behind 3 below and not in ID order.
    EXPECT_EQ(queue.advance(), 3);

    // Promotion 5's picture arrives: it joins at the back, the others keep their turn.
    promotions[5] = promotion(5, true);
    queue.prepare(promotions);
    EXPECT_EQ(queue.ids(), (std::deque<int>{7, 3, 5}));

    // A newer answer drops promotion 7.
    promotions.erase(7);
    queue.prepare(promotions);
    EXPECT_EQ(queue.ids(), (std::deque<int>{3, 5}));

    promotions.clear();
    queue.prepare(promotions);
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(queue.advance(), std::nullopt);
}

TEST_F(CrossPromotionQueueTest, APromotionWithoutPicturesIsReady) {
    std::map<int, AppEvent> promotions;
    // Indexing creates an event with no picture addresses, so there is nothing to wait for.
    promotions[4].id = 4;
    CrossPromotionQueue queue;
    queue.prepare(promotions);
    EXPECT_EQ(queue.ids(), (std::deque<int>{4}));
}

}  // namespace
}  // namespace lanterra
