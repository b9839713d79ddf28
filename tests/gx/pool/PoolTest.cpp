#include <gtest/gtest.h>

#include "gx/pool/Pool.h"
#include "platform/core/base/AutoreleasePool.h"
#include "platform/core/base/Ref.h"

namespace {

struct Thing : stage::Ref {
    int recycled = 0;
};

// Instances the tests own outright: created with one reference, handed to
// the pool, which then holds the only one.
Thing* makeThing() {
    auto* thing = new Thing;
    thing->autorelease();
    return thing;
}

class PoolTest : public ::testing::Test {
protected:
    gx::Pool<Thing> pool_{[] {
                              Thing* thing = new Thing;
                              made_.emplace_back(thing);
                              thing->release();  // the list keeps one
                              return thing;
                          },
                          [](Thing* thing) { ++thing->recycled; }};
    static inline std::vector<stage::RefPtr<Thing>> made_;

    void TearDown() override { made_.clear(); }
};

TEST_F(PoolTest, MakesAnInstanceOnlyWhenNoneIsFree) {
    Thing* first = pool_.pop();
    pool_.push(first, true);
    EXPECT_EQ(pool_.pop(), first);
    EXPECT_EQ(pool_.getCreatedCount(), 1u);
    EXPECT_NE(pool_.pop(), first);
    EXPECT_EQ(pool_.getCreatedCount(), 2u);
}

TEST_F(PoolTest, GivesBackOldestFirstAndListsEachInstanceOnce) {
    Thing* a = pool_.pop();
    Thing* b = pool_.pop();
    pool_.push(a, false);
    pool_.push(b, true);
    pool_.push(b, true);  // twice: still listed once
    EXPECT_EQ(pool_.getFreeCount(), 2u);
    EXPECT_EQ(pool_.getInUseCount(), 0u);
    EXPECT_EQ(a->recycled, 0) << "no recycling asked";
    EXPECT_EQ(b->recycled, 2);
    EXPECT_EQ(pool_.pop(), a);
    EXPECT_EQ(pool_.pop(), b);
}

TEST_F(PoolTest, ReclaimsInstancesNobodyElseHolds) {
    Thing* kept = pool_.pop();
    Thing* dropped = pool_.pop();
    stage::RefPtr<Thing> holder(kept);  // someone still uses it
    made_.clear();                      // only the pool holds the two now, plus the holder
    pool_.check_for_unused_instances();
    EXPECT_EQ(pool_.getInUseCount(), 1u);
    EXPECT_EQ(pool_.getFreeCount(), 1u);
    EXPECT_EQ(dropped->recycled, 1) << "an idle instance is given back with recycling";
    EXPECT_EQ(kept->recycled, 0);
    EXPECT_EQ(pool_.pop(), dropped);
}

TEST(PoolIdleTest, UsesTheIdleTestItIsGiven) {
    bool idle = false;
    gx::Pool<Thing> pool([] { return makeThing(); }, nullptr, [&idle](Thing*) { return idle; });
    Thing* thing = pool.pop();
    pool.check_for_unused_instances();
    EXPECT_EQ(pool.getInUseCount(), 1u);
    idle = true;
    EXPECT_EQ(pool.pop(), thing) << "reclaimed and handed out again";
    EXPECT_EQ(pool.getCreatedCount(), 1u);
    // No frame runs here: release what the frame's pool still holds.
    stage::AutoreleasePool::getInstance().clear();
}

}  // namespace
