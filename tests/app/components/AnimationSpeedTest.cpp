#include "StoreFixture.h"
#include "app/components/AnimationSpeed.h"
#include "app/components/DataKey.h"
#include "gx/data/Data.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scheduler.h"

namespace lanterra {
namespace {

using Speed = AnimationSpeed::Speed;

class AnimationSpeedTest : public testing::StoreFixture {
protected:
    void SetUp() override { restart(); }
    static float scale() { return stage::Director::getInstance().getScheduler()->getTimeScale(); }
};

// The table runs at the stored pace while it is up, the rest of the game at
// its own; a choice made at the table counts at once.
TEST_F(AnimationSpeedTest, TheTablesClockFollowsTheChoiceWhileTheTableIsUp) {
    struct Case {
        Speed speed;
        float scale;
        const char* key;
    };
    const Case cases[] = {{Speed::Normal, 1.0f, "animation_speed_normal"},
                          {Speed::Fast, 2.0f, "animation_speed_fast"},
                          {Speed::Instant, 1000.0f, "animation_speed_instant"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        AnimationSpeed::store(c.speed);
        EXPECT_EQ(scale(), 1.0f) << "away from the table";
        AnimationSpeed::enterTable();
        EXPECT_EQ(scale(), c.scale);
        EXPECT_FLOAT_EQ(AnimationSpeed::playerSeconds(0.5f), 0.5f * c.scale);
        EXPECT_EQ(AnimationSpeed::key(c.speed), c.key);
        AnimationSpeed::leaveTable();
        EXPECT_EQ(scale(), 1.0f);
    }
    AnimationSpeed::enterTable();
    AnimationSpeed::store(Speed::Fast);
    EXPECT_EQ(scale(), 2.0f);
    // A table opened in place of another comes up before the other goes.
    AnimationSpeed::enterTable();
    AnimationSpeed::leaveTable();
    EXPECT_EQ(scale(), 2.0f);
    AnimationSpeed::leaveTable();
    EXPECT_EQ(scale(), 1.0f);
}

TEST_F(AnimationSpeedTest, TheChoiceIsStoredAndAStrayValueCountsAsNormal) {
    EXPECT_EQ(AnimationSpeed::stored(), Speed::Normal);
    AnimationSpeed::store(Speed::Instant);
    restart();
    EXPECT_EQ(AnimationSpeed::stored(), Speed::Instant);
    EXPECT_EQ(AnimationSpeed::next(Speed::Instant), Speed::Normal);
    gx::set<Data<DataKey::AnimationSpeed>>(3u);
    EXPECT_EQ(AnimationSpeed::stored(), Speed::Normal);
}

}  // namespace
}  // namespace lanterra
