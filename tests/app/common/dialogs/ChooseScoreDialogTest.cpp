/*
 * Opens the dialog on different stored values and checks what it shows: the goals, the mark on the
 * chosen one, and the name, colour and icon of the player's rank. The tests write the store first
 * and open the dialog afterwards, because it takes the choice, stars and language from there. A
 * press on a goal goes the other way and writes the new index at once. Loops close the dialog with
 * its back handler before the next case opens another.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/common/dialogs/ChooseScoreDialog.h"
#include "app/common/dialogs/GameUtils.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/app/common/dialogs/DialogFixture.h"

namespace lanterra::testing {
namespace {

class ChooseScoreDialogTest : public DialogFixture {
protected:
    // Where the selection mark stands, in world space, against a button's centre.
    static void expectMarkOn(ChooseScoreDialog* dialog, unsigned index) {
        stage::Button* button = dialog->getLevelButton(index);
        ASSERT_NE(button, nullptr);
        const stage::Size size = button->getContentSize();
        // Half the content size is the centre in the button's own coordinates, while the mark's
        // position is counted in its parent's. The two therefore need different conversions before
        // they can be compared in world space.
        const stage::Vec2 centre = button->convertToWorldSpace({size.width / 2, size.height / 2});
        stage::Sprite* mark = dialog->getSelectedLevelSprite();
        const stage::Vec2 at = mark->getParent()->convertToWorldSpace(mark->getPosition());
        // The tolerance absorbs float rounding from the two chains of transforms.
        EXPECT_NEAR(at.x, centre.x, 0.01);
        EXPECT_NEAR(at.y, centre.y, 0.01);
    }
};

TEST_F(ChooseScoreDialogTest, ShowsTheFourGoalsAndTheStoredChoice) {
    // The store holds the index of the goal and not the goal: 2 stands for "51". An index other
    // than 0 also tells a choice that was read from the fallback to the first button.
    gx::set<Data<DataKey::ScoreGoalIndex>>(2);
    auto* dialog = show(ChooseScoreDialog::openNode());
    ASSERT_NE(dialog, nullptr);
    const char* goals[] = {"21", "31", "51", "81"};
    for (unsigned i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(dialog->getLevelLabel(i), nullptr);
        EXPECT_EQ(dialog->getLevelLabel(i)->getString(), goals[i]);
        EXPECT_TRUE(dialog->getLevelButton(i)->isEnabled());
    }
    expectMarkOn(dialog, 2);
    EXPECT_TRUE(dialog->getPlayButton()->isEnabled());
    EXPECT_EQ(analytics_.screens.back(), "Choose Score dialog");

    // The choice is stored by the press itself; the play button is not needed for it.
    dialog->onLevelButtonPressed(3);
    expectMarkOn(dialog, 3);
    EXPECT_EQ(gx::get<Data<DataKey::ScoreGoalIndex>>(), 3);
}

TEST_F(ChooseScoreDialogTest, AStoredChoiceWithoutAGoalSelectsTheFirst) {
    struct Case {
        const char* reason;
        int stored;
    };
    // Slots run from 0 to 11, so 12 is the first index past them. 7 lies within them but has no
    // button in the scene, which a plain range check would let through.
    const Case cases[] = {
        {"beyond the twelve slots", 12},
        {"a slot the scene has no goal for", 7},
        {"negative", -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        gx::set<Data<DataKey::ScoreGoalIndex>>(c.stored);
        auto* dialog = show(ChooseScoreDialog::openNode());
        ASSERT_NE(dialog, nullptr);
        expectMarkOn(dialog, 0);
        // The fallback is written back as well, so later readers of the store get 0 and not the
        // unusable index.
        EXPECT_EQ(gx::get<Data<DataKey::ScoreGoalIndex>>(), 0);
        dialog->onBackButtonPressed();
        step(3);
    }
}

// Every rank's name reads on the panel's navy and ends inside its frame.
TEST_F(ChooseScoreDialogTest, EveryRankNameIsLegibleAndInsideThePanel) {
    // Weights the channels by how bright they look, green most, and scales the sum to 0..1. White
    // gives 1, and a dark grey of 20, 20, 20 gives about 0.08.
    const auto brightness = [](const stage::Color4B& c) {
        return (0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b) / 255;
    };
    // The first star count of each rank.
    const int firstStars[GameUtils::RankCount] = {0, 3, 7, 12, 17, 22, 27, 32, 37, 42};
    // Both languages are tried because the names differ in length, and the longest must still fit.
    for (const Language language : {Language::English, Language::Vietnamese}) {
        for (int rank = 0; rank < GameUtils::RankCount; ++rank) {
            SCOPED_TRACE(GameUtils::getNameVipText(rank, language));
            gx::set<Data<DataKey::Stars>>(firstStars[rank]);
            gx::set<Data<DataKey::InterfaceLanguage>>(language);
            auto* dialog = show(ChooseScoreDialog::openNode());
            ASSERT_NE(dialog, nullptr);
            const stage::Text* label = dialog->getVipLabel();
            // Guards the table above: 12 stars, for example, must give rank 3. If the thresholds
            // move, this stops the test before it measures the wrong rank.
            ASSERT_EQ(GameUtils::getVipInfo(gx::get<Data<DataKey::Stars>>()).first, rank);
            // The brighter of the text and its ring stands out from the navy.
            const stage::Label* text = label->getVirtualRenderer();
            // The top rank's text colour is 20, 20, 20, about 0.08, so that name can pass only
            // through its outline. A disabled outline counts as 0 and leaves the text to pass by
            // itself.
            const float lit =
                std::max(brightness(text->getTextColor()),
                         text->isOutlineEnabled() ? brightness(text->getOutlineColor()) : 0.0f);
            EXPECT_GT(lit, 0.3f);
            // The label is anchored at its left edge, so its position plus its width is its right
            // end. The content size is unscaled, hence the factor for a name that is drawn
            // smaller.
            const float right =
                label->getPositionX() + label->getContentSize().width * label->getScaleX();
            EXPECT_LE(right, dialog->getContentSize().width - 14) << "inside the frame";
            dialog->onBackButtonPressed();
            step(3);
        }
    }
}

TEST_F(ChooseScoreDialogTest, TheVipLineShowsTheRankOfTheStoredStars) {
    struct Case {
        int stars;
        Language language;
        const char* name;
        const char* icon;
    };
    // 2 stars are still rank 0, since rank 1 begins at 3. The two rows with 42 stars share an icon
    // but not a name, which shows that the language affects the text alone.
    const Case cases[] = {
        {2, Language::Vietnamese, "ĐỒNG", "vip0.png"},
        {7, Language::English, "GOLD", "vip2.png"},
        {42, Language::English, "TITANIUM", "vip9.png"},
        {42, Language::Vietnamese, "TITAN", "vip9.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gx::set<Data<DataKey::Stars>>(c.stars);
        gx::set<Data<DataKey::InterfaceLanguage>>(c.language);
        auto* dialog = show(ChooseScoreDialog::openNode());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getVipLabel()->getString(), c.name);
        // The expected colour is looked up by rank, so this checks that the label uses it,
        // whatever the colour table holds.
        const stage::Color3B colour =
            GameUtils::getColorVipText(GameUtils::getVipInfo(c.stars).first);
        EXPECT_EQ(dialog->getVipLabel()->getTextColor(),
                  (stage::Color4B{colour.r, colour.g, colour.b, 255}));
        // Anchored at the left middle, the name grows to the right only; the test of the panel's
        // frame relies on this.
        EXPECT_EQ(dialog->getVipLabel()->getAnchorPoint(), (stage::Vec2{0, 0.5f}));
        EXPECT_EQ(dialog->getIconVip()->getSpriteFrame(),
                  stage::SpriteFrameCache::getInstance().getSpriteFrameByName(c.icon));
        dialog->onBackButtonPressed();
        step(3);
    }
}

}  // namespace
}  // namespace lanterra::testing
