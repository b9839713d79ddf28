// The home screen's decisions without a window: which dialog each play
// button opens, and what abandoning a running chips game costs.
#include <gtest/gtest.h>

#include "app/common/dialogs/ChooseScoreDialog.h"
#include "app/common/dialogs/InfoDialog.h"
#include "app/components/GameClock.h"
#include "app/interfaces/home-scene/HomeLoaders.h"
#include "app/interfaces/home-scene/HomeScene.h"
#include "app/interfaces/home-scene/LightSweep.h"
#include "app/interfaces/home-scene/layer/BettingDialog.h"
#include "app/interfaces/home-scene/layer/MoneyDialog.h"
#include "app/widgets/MultilingualLabel.h"
#include "gx/node/NodeFunctions.h"
#include "platform/ui/Text.h"
#include "tests/app/common/dialogs/DialogFixture.h"

namespace lanterra {
namespace {

// Puts a home scene into the dialog fixture's scene, so that a button handler can be called
// directly and the dialog it opens read from the stack. Frames pass only through step(), which has
// to follow each press before the result is checked.
class HomeSceneTest : public testing::DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        // The loaders have to be registered before the home scene is created from them.
        registerHomeLoaders(stage::NodeLoaderLibrary::getInstance());
        // The day's reward was claimed a moment ago: its dialog stays shut.
        gx::set<Data<DataKey::ShowDailyReward>>(false);
        home_ = HomeScene::createNode();
        ASSERT_NE(home_, nullptr);
        scene_->addChild(home_);
        step(5);
    }
    // Presses the button of the information dialog on top (0 left, 1 right).
    void answer(unsigned button) {
        auto* info = top<InfoDialog>();
        ASSERT_NE(info, nullptr);
        info->onButtonPressed(button);
        step(40);
    }
    // Compares the text's key, not its wording, so the tests don't depend on the language. Empty
    // when the top dialog is not an information dialog.
    std::string topKey() {
        auto* info = top<InfoDialog>();
        return info ? info->getChildByName<MultilingualLabel>("description")->getKey() : "";
    }

    HomeScene* home_ = nullptr;
};

TEST_F(HomeSceneTest, TheChipsButtonOffersWhatTheChipsAllow) {
    struct Row {
        const char* what;
        long long money;
        bool moneyDialog;
    };
    // The limit is 1000 chips, the smallest stake: 999 still leads to the money dialog.
    const Row rows[] = {
        {"500 chips: the money dialog", 500, true},
        {"999 chips: the money dialog", 999, true},
        {"exactly the smallest stake: the stakes", 1000, false},
        {"plenty: the stakes", 20000, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        setMoney(row.money);
        home_->onPlayCasinoButtonPressed();
        step(30);
        EXPECT_EQ(top<MoneyDialog>() != nullptr, row.moneyDialog);
        EXPECT_EQ(top<BettingDialog>() != nullptr, !row.moneyDialog);
        // Exactly one dialog may be open, so that hiding it leaves an empty stack for the next
        // row.
        ASSERT_EQ(stack().size(), 1u);
        stack().back()->hide();
        step(40);
    }
}

TEST_F(HomeSceneTest, AbandoningARunningChipsGameCostsFourStakes) {
    struct Row {
        const char* what;
        unsigned stakeIndex;
        long long money;
        long long left;
        bool moneyDialog;
    };
    // The cost is four times the stake. At 10K that is 40K, more than the 30K held, so the chips
    // stop at 0 and fall below the smallest stake. At 1K, 20000 - 4000 leaves 16000. Index 99
    // takes the largest stake, 2M: 9M - 8M leaves 1M.
    const Row rows[] = {
        {"stake 10K, 30K chips: clamped at 0, then the money dialog", 2, 30000, 0, true},
        {"stake 1K, 20K chips", 0, 20000, 16000, false},
        {"a stored stake index past the table counts as the largest", 99, 9'000'000, 1'000'000,
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Set again for each row, because confirming the question clears it.
        gx::set<Data<DataKey::CasinoGameRunning>>(true);
        gx::set<Data<DataKey::BettingIndex>>(row.stakeIndex);
        setMoney(row.money);
        home_->onPlayCasinoButtonPressed();
        step(30);
        // The press itself must only ask; the chips are taken once the left button confirms.
        EXPECT_EQ(topKey(), "info_dialog_abort_game");
        answer(0);
        EXPECT_EQ(money(), row.left);
        EXPECT_FALSE(gx::get<Data<DataKey::CasinoGameRunning>>());
        EXPECT_EQ(top<MoneyDialog>() != nullptr, row.moneyDialog);
        EXPECT_EQ(top<BettingDialog>() != nullptr, !row.moneyDialog);
        // Closes whatever is left, however many dialogs there are, so the next row starts from an
        // empty stack.
        while (!stack().empty()) {
            stack().back()->hide();
            step(40);
        }
    }
}

TEST_F(HomeSceneTest, TheScoreButtonStartsAfreshWithoutASavedGame) {
    // Set beforehand so that finding it false afterwards shows the button cleared it.
    gx::set<Data<DataKey::LuckyStar>>(true);
    home_->onPlayScoreButtonPressed();
    step(30);
    EXPECT_NE(top<ChooseScoreDialog>(), nullptr);
    EXPECT_FALSE(gx::get<Data<DataKey::LuckyStar>>());
}

TEST_F(HomeSceneTest, TheLabelsFollowTheStore) {
    setMoney(1'500'000);
    gx::set<Data<DataKey::Stars>>(50);
    home_->resume();
    // Searches the whole tree under the home scene. Every node is visited, so the last one with
    // the name wins, and the result is null if there is none or it is not a text.
    const auto find = [this](const char* name) {
        stage::Text* found = nullptr;
        gx::doRecursively(home_, [&](stage::Node* node) {
            if (node->getName() == name)
                found = dynamic_cast<stage::Text*>(node);
        });
        return found;
    };
    ASSERT_NE(find("chipsLabel"), nullptr);
    EXPECT_EQ(find("chipsLabel")->getString(), "1.5M");
    EXPECT_EQ(find("starsLabel")->getString(), "50");
    // A write from anywhere (the table, a dialog) shows at once.
    setMoney(70000);
    // There is no resume() between the write and this check, so the label has to follow the store
    // by itself.
    EXPECT_EQ(find("chipsLabel")->getString(), "70K");
}

// The gleam crosses only the straight part of a pill-shaped button: past
// it, the clipping box would show the streak outside the rounded ends.
TEST_F(HomeSceneTest, TheGleamStaysInsideThePill) {
    auto* button = stage::Node::create();
    button->setContentSize({160, 48});
    scene_->addChild(button);
    LightSweep::attach(button);
    // Attaching must add a single child, the box that clips the gleam; the checks below measure
    // that box.
    ASSERT_EQ(button->getChildren().size(), 1u);
    const stage::Node* frame = button->getChildren().front();
    // The rounded ends have half the pill's height as their radius, once the inset is taken off.
    // The straight part runs from there to the same distance before the right edge: with no inset
    // it would be from 24 to 136 of the 160.
    const float radius = (48 - LightSweep::InsetHeight) / 2;
    EXPECT_GE(frame->getPositionX(), radius);
    EXPECT_LE(frame->getPositionX() + frame->getContentSize().width, 160 - radius);
    EXPECT_LE(frame->getContentSize().height, 48 - LightSweep::InsetHeight);
}

}  // namespace
}  // namespace lanterra
