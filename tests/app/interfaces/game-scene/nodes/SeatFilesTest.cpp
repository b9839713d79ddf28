/*
 * Loads all four seats from their scene files and fails if the loaders log a problem or leave a
 * checked member unset. The log is diverted into a list while the seats load, and the members are
 * looked at afterwards.
 */
#include <gtest/gtest.h>

#include "app/interfaces/game-scene/nodes/AvatarSprite.h"
#include "platform/core/base/Log.h"
#include "tests/app/interfaces/game-scene/nodes/SeatFixture.h"

namespace lanterra {
namespace {

class SeatFilesTest : public testing::SeatFixture {};

TEST_F(SeatFilesTest, EverySeatLoadsWithEveryMemberBound) {
    std::vector<std::string> problems;
    // The sink refers to a local list, so the previous one must be put back before the test
    // returns. A fatal check inside seatEveryone leaves just that function, so the line that
    // restores the sink is still reached.
    auto previous = stage::Log::setSink([&](stage::LogLevel, const std::string& tag,
                                            const std::string& text) {
        // Without a window there are no sheets and no string tables to read.
        if ((tag == "scene" || tag == "binding") && text.find("sprite sheet") == std::string::npos)
            problems.push_back(text);
    });
    seatEveryone();
    stage::Log::setSink(previous);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    // These three are fatal so that a missing node ends the test here instead of being
    // dereferenced.
    ASSERT_NE(user_->getCardSpriteCollection(), nullptr);
    ASSERT_NE(user_->getPlayButton(), nullptr);
    ASSERT_NE(user_->getActiveAvatar(), nullptr);
    EXPECT_TRUE(user_->getActiveAvatar()->hasMoney()) << "chips mode shows money";
    for (unsigned seat = 1; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(ai_[seat]->getPlayerIndex(), seat);
        EXPECT_NE(ai_[seat]->getCounterLabel(), nullptr);
        EXPECT_NE(ai_[seat]->getFinishingAnimation(), nullptr);
        EXPECT_NE(ai_[seat]->getActiveAvatar()->getMoneyLabel(), nullptr);
    }
}

}  // namespace
}  // namespace lanterra
