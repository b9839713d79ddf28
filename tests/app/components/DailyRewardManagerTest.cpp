/*
 * Checks that the daily reward dialog opens at most once for each raised flag, by counting calls
 * to an injected opener instead of showing a dialog.
 */
#include <gtest/gtest.h>

#include "app/components/DailyRewardManager.h"
#include "app/components/DataKey.h"
#include "gx/data/Data.h"
#include "tests/app/components/StoreFixture.h"

namespace lanterra {
namespace {

class DailyRewardManagerTest : public testing::StoreFixture {
protected:
    void SetUp() override {
        restart();
        manager_.setDialogOpener([this] { ++opened_; });
    }
    // The manager is a singleton that outlives the fixture, so the opener, which captures this,
    // must be dropped here or it would dangle.
    void TearDown() override { manager_.setDialogOpener(nullptr); }

    DailyRewardManager& manager_ = DailyRewardManager::getInstance();
    int opened_ = 0;
};

TEST_F(DailyRewardManagerTest, OpensOncePerStart) {
    EXPECT_TRUE(manager_.canShow());
    manager_.tryShow();
    manager_.tryShow();
    EXPECT_EQ(opened_, 1);
    EXPECT_FALSE(manager_.canShow());
    // The launch scene raises the flag on the next start.
    restart();
    EXPECT_FALSE(manager_.canShow());
    gx::set<Data<DataKey::ShowDailyReward>>(true);
    manager_.tryShow();
    EXPECT_EQ(opened_, 2);
}

}  // namespace
}  // namespace lanterra
