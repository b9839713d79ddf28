// The launch scene's notices, without a window: one that arrives while the
// launch scene fades into the home screen is answered on the home screen,
// after the launch scene has gone.
#include <gtest/gtest.h>

#include "app/interfaces/home-scene/HomeLoaders.h"
#include "app/interfaces/home-scene/HomeScene.h"
#include "app/interfaces/home-scene/layer/notices/NotifyDialog.h"
#include "app/interfaces/launch-scene/LaunchScene.h"
#include "app/services/config/Config.h"
#include "platform/core/base/RefPtr.h"
#include "tests/app/common/dialogs/DialogFixture.h"

namespace lanterra {
namespace {

class LaunchNoticeTest : public testing::DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        registerHomeLoaders(stage::NodeLoaderLibrary::getInstance());
        gx::set<Data<DataKey::ShowDailyReward>>(false);
        Config::getInstance().clear();
    }
    void TearDown() override {
        Config::getInstance().clear();
        DialogFixture::TearDown();
    }
    static int frames(float seconds) { return static_cast<int>(seconds * 60) + 2; }
};

// Run under AddressSanitizer, the old closing callback read the freed scene.
TEST_F(LaunchNoticeTest, ANoticeArrivingDuringTheFadeIsAnsweredOnTheHomeScreen) {
    auto* launch = LaunchScene::create();
    scene_->addChild(launch);
    step(frames(LaunchScene::HandOverDelay));  // the fade to the home screen has begun
    ASSERT_TRUE(Config::getInstance().onUpdate(R"({"Code":-1,"Message":"maintenance"})"));
    launch->onConfigDone();
    step(frames(HomeScene::FadeSeconds) + 10);
    auto* running = stage::Director::getInstance().getRunningScene();
    ASSERT_NE(running, scene_.get());
    // The launch scene leaves with its scene; only the notice may still hold it.
    scene_->removeAllChildren();
    auto* notice = top<NotifyDialog>();
    ASSERT_NE(notice, nullptr);
    notice->hide();
    step(40);
    EXPECT_EQ(top<NotifyDialog>(), nullptr);
    EXPECT_EQ(stage::Director::getInstance().getRunningScene(), running) << "no second hand-over";
}

}  // namespace
}  // namespace lanterra
