/*
 * Drives an on-screen console with made-up touches, text and key events. A tap gives it focus,
 * text input then fills its line, and Enter splits the line into words and hands it to the command
 * pools. The fixture's one command, "money", stores its arguments so that the tests can see what
 * arrived.
 */
#include <gtest/gtest.h>

#include "gx/console/CommandPool.h"
#include "gx/console/Console.h"
#include "gx/dialog/DialogComponent.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/events/Touch.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scene.h"
#include "platform/window/Window.h"
#include "tests/platform/core/StageFixture.h"

namespace {

using namespace stage;

class ConsoleTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        console_ = gx::Console::create();
        scene_->addChild(console_);
        auto pool = std::make_shared<gx::CommandPool>();
        pool->add("money", [this](const std::vector<std::string>& args) { seen_ = args; });
        console_->addCommandPool(pool);
    }
    // The event lives on the stack, so it must be fully handled before dispatchEvent returns.
    void touch(EventTouch::Phase phase, Touch* t) {
        EventTouch e(phase, t);
        Director::getInstance().getEventDispatcher()->dispatchEvent(&e);
    }
    gx::Console* console_ = nullptr;
    std::vector<std::string> seen_;
};

TEST_F(ConsoleTest, IsAFullWidthStripThatDialogsDoNotPause) {
    EXPECT_EQ(console_->getContentSize(), (Size{480, 50}));
    EXPECT_NE(console_->getComponent(gx::dialog::DialogComponent::DefaultName), nullptr);
    EXPECT_TRUE(console_->isSwallowTouches());
}

TEST_F(ConsoleTest, TypedLinesGoToThePoolsOnEnter) {
    RefPtr<Touch> t(new Touch(1, {20, 40}));
    t->release();
    touch(EventTouch::Phase::Began, t.get());
    touch(EventTouch::Phase::Ended, t.get());
    ASSERT_TRUE(console_->isFocused());
    auto* dispatcher = Director::getInstance().getEventDispatcher();
    dispatcher->dispatchCustomEvent(Window::EventTextInput, const_cast<char*>("money 500 vnđ"));
    EXPECT_EQ(console_->getInput(), "money 500 vnđ");
    // Backspace has to remove a whole character: "đ" takes two bytes in UTF-8, and cutting one
    // would leave broken text.
    EventKeyboard backspace(KeyCode::Backspace, true);
    dispatcher->dispatchEvent(&backspace);
    EXPECT_EQ(console_->getInput(), "money 500 vn");
    EventKeyboard enter(KeyCode::Enter, true);
    dispatcher->dispatchEvent(&enter);
    // The arguments come without the command name itself.
    EXPECT_EQ(seen_, (std::vector<std::string>{"500", "vn"}));
    EXPECT_EQ(console_->getInput(), "");
    // An unknown command and a blank line are both refused with false.
    EXPECT_FALSE(console_->submit("nonsense 1"));
    EXPECT_FALSE(console_->submit("   "));
}

TEST_F(ConsoleTest, DraggingMovesTheConsole) {
    RefPtr<Touch> t(new Touch(1, {200, 10}));
    t->release();
    touch(EventTouch::Phase::Began, t.get());
    // The finger moves up by 100, from 10 to 110, and the console follows by that difference. A
    // drag must not count as a tap, so focus stays off.
    t->moveTo({200, 110});
    touch(EventTouch::Phase::Moved, t.get());
    touch(EventTouch::Phase::Ended, t.get());
    EXPECT_EQ(console_->getPosition(), (Vec2{0, 100}));
    EXPECT_FALSE(console_->isFocused());
}

}  // namespace
