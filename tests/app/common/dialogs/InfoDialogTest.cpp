/*
 * Covers the general message dialog, which is set up by chained calls before it is shown: open the
 * node, set the text, add one or two buttons. The first button added takes the left place and the
 * second the right, and a press runs the action stored under that index. A null action closes the
 * dialog, whereas an action of its own leaves closing to the caller. Texts are given as keys and
 * appear in the current language.
 */
#include <gtest/gtest.h>

#include "app/common/dialogs/DialogBackdrop.h"
#include "app/common/dialogs/InfoDialog.h"
#include "app/widgets/MultilingualLabel.h"
#include "platform/ui/Button.h"
#include "tests/app/common/dialogs/DialogFixture.h"

namespace lanterra::testing {
namespace {

class InfoDialogTest : public DialogFixture {
protected:
    static stage::Button* button(InfoDialog* dialog, const char* name) {
        return dialog->getChildByName<stage::Button>(name);
    }
    // Takes the parent because a button's caption is a child of the button and the description is
    // a child of the dialog.
    static MultilingualLabel* label(stage::Node* parent, const char* name) {
        return parent->getChildByName<MultilingualLabel>(name);
    }
};

TEST_F(InfoDialogTest, OneButtonStandsCentredAndAnEmptyActionCloses) {
    InfoDialog* dialog = InfoDialog::openNode();
    ASSERT_NE(dialog, nullptr);
    // The null action still makes a working button, one whose press closes the dialog.
    dialog->setContent("info_dialog_no_ads")->addButton("info_dialog_ok", nullptr);
    show(dialog);
    ASSERT_EQ(stack().size(), 1u);
    const float middle = dialog->getContentSize().width / 2;
    EXPECT_TRUE(button(dialog, "leftButton")->isVisible());
    EXPECT_FALSE(button(dialog, "rightButton")->isVisible());
    // A single button takes the middle; with a second one, both move 45 to either side.
    EXPECT_EQ(button(dialog, "leftButton")->getPosition(), (stage::Vec2{middle, 30}));
    EXPECT_EQ(label(button(dialog, "leftButton"), "leftLabel")->getString(),
              text("info_dialog_ok"));
    EXPECT_EQ(label(dialog, "description")->getString(), text("info_dialog_no_ads"));
    // The common presentation: centred over a dim layer.
    const stage::Size window = stage::Director::getInstance().getWinSize();
    EXPECT_EQ(dialog->getPosition(), (stage::Vec2{window.width / 2, window.height / 2}));
    // The dim layer is looked up in the dialog's container, since it lies behind the dialog and is
    // not one of its children.
    auto* backdrop = dialog->getContainer()->getChildByName(DialogBackdrop::Name);
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getOpacity(), DialogBackdrop::Opacity);

    dialog->onLeftButtonPressed();
    step(3);
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(audio_.effects, std::vector<SoundEffect>{SoundEffect::ButtonClick});
}

TEST_F(InfoDialogTest, TwoButtonsStandApartAndRunTheirOwnActions) {
    int yes = 0;
    InfoDialog* dialog = InfoDialog::openNode();
    ASSERT_NE(dialog, nullptr);
    dialog->setContent("received_money_with_amount", {"10000"})
        ->addButton("info_dialog_no", nullptr)
        ->addButton("info_dialog_yes", [&yes] { ++yes; });
    show(dialog);
    const float middle = dialog->getContentSize().width / 2;
    EXPECT_EQ(button(dialog, "leftButton")->getPosition(), (stage::Vec2{middle - 45, 30}));
    EXPECT_EQ(button(dialog, "rightButton")->getPosition(), (stage::Vec2{middle + 45, 30}));
    EXPECT_TRUE(button(dialog, "rightButton")->isVisible());
    // Only the amount is compared: the words around it come from the string table, and the
    // argument has to appear in them.
    EXPECT_NE(label(dialog, "description")->getString().find("10000"), std::string::npos);

    // An action of its own decides whether the dialog closes.
    dialog->onRightButtonPressed();
    step(3);
    // The action merely counts, so the dialog stays on the stack after the press and the back
    // handler has to close it.
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(stack().size(), 1u);
    dialog->onBackButtonPressed();
    step(3);
    EXPECT_TRUE(stack().empty());
}

TEST_F(InfoDialogTest, AThirdButtonAndPressesOfMissingButtonsAreRefused) {
    // The actions add 1, 10 and 100, so the sum tells which of them ran.
    int pressed = 0;
    InfoDialog* dialog = InfoDialog::openNode();
    ASSERT_NE(dialog, nullptr);
    dialog->addButton("info_dialog_ok", [&pressed] { ++pressed; });
    // The dialog has one button at index 0, so index 1 is ignored without running an action.
    dialog->onButtonPressed(1);  // no second button
    EXPECT_EQ(pressed, 0);
    dialog->addButton("info_dialog_no", [&pressed] { pressed += 10; });
    assertions_ = 0;
    // Two buttons are the limit: the third is reported by one assertion and not stored, and the
    // count stays at 2.
    dialog->addButton("info_dialog_yes", [&pressed] { pressed += 100; });
    EXPECT_EQ(assertions_, 1);
    EXPECT_EQ(dialog->getButtonCount(), 2u);
    dialog->onButtonPressed(2);
    // The sum ends at 1: index 2 did nothing and index 0 still runs the first action, so the
    // refused button has not displaced it.
    dialog->onButtonPressed(0);
    EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace lanterra::testing
