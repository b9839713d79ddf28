/*
 * Turns typed text and touches into command lines. Two listeners feed the entry box: text events
 * append to input_, Enter passes it to submit(), Backspace shortens it. submit() splits the line
 * and offers it to the registered pools. focused_ gates both listeners and is set by where a touch
 * begins. onEnter() adds the listeners and onExit() drops them, so typing is taken in only between
 * the two.
 */
#include "gx/console/Console.h"

#include <sstream>

#include "gx/dialog/DialogComponent.h"
#include "platform/core/base/Create.h"
#include "platform/core/base/Log.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/events/EventListenerKeyboard.h"
#include "platform/core/events/Touch.h"
#include "platform/core/scene/Director.h"
#include "platform/window/Window.h"

namespace gx {

Console* Console::create() {
    auto* console = stage::makeAutoreleased<Console>();
    console->init();
    return console;
}

bool Console::init() {
    stage::Widget::init();
    const float width = stage::Director::getInstance().getWinSize().width;
    setAnchorPoint({0, 0});
    setContentSize({width, Height});
    setSwallowTouches(true);
    setTouchEnabled(true);
    background_ = stage::Layout::create();
    background_->setBackGroundColorType(stage::Layout::BackGroundColorType::Solid);
    background_->setBackGroundColor({0, 0, 0});
    background_->setBackGroundColorOpacity(100);
    background_->setContentSize({width, Height});
    addProtectedChild(background_.get(), -1);
    box_ = stage::Widget::create();
    box_->setAnchorPoint({0, 1});
    box_->setContentSize({width, 26});
    // Anchored by its top left corner at the strip's height, the box covers y from 24 to 50 and
    // leaves the rest for dragging.
    box_->setPosition(0, Height);
    box_->addComponent(dialog::DialogComponent::create());
    addProtectedChild(box_.get());
    // Eight narrower than the box and placed at x = 4, which leaves a margin of 4 on either side.
    text_ = stage::Label::createWithTTF("", "Arial", 20, {width - 8, 26},
                                        stage::TextHAlignment::Left, stage::TextVAlignment::Center);
    text_->setTextColor({200, 200, 200, 255});
    text_->setAnchorPoint({0, 0});
    text_->setPosition(4, 0);
    box_->addChild(text_.get());
    addComponent(dialog::DialogComponent::create());
    return true;
}

void Console::onEnter() {
    stage::Widget::onEnter();
    auto* dispatcher = stage::Director::getInstance().getEventDispatcher();
    textListener_ = make_unique_listener(dispatcher->addCustomEventListener(
        stage::Window::EventTextInput, [this](stage::EventCustom* e) {
            if (focused_ && e->getUserData() != nullptr) {
                type(static_cast<const char*>(e->getUserData()));
            }
        }));
    auto* keys = stage::EventListenerKeyboard::create();
    keys->onKeyPressed = [this](stage::KeyCode code, stage::Event* e) {
        if (!focused_) {
            return;
        }
        if (code == stage::KeyCode::Enter) {
            // Submitted before clearing, because submit() takes input_ by reference.
            submit(input_);
            setInput("");
            e->stopPropagation();
        } else if (code == stage::KeyCode::Backspace) {
            eraseLastCharacter();
            e->stopPropagation();
        }
    };
    dispatcher->addEventListenerWithFixedPriority(keys, -10);
    keyListener_ = make_unique_listener(keys);
}

void Console::onExit() {
    // Both callbacks capture this, so the listeners must not outlive the console's time on stage.
    textListener_.reset();
    keyListener_.reset();
    focused_ = false;
    stage::Widget::onExit();
}

bool Console::submit(const std::string& line) {
    std::istringstream in(line);
    std::string command, word;
    std::vector<std::string> arguments;
    in >> command;
    while (in >> word) {
        arguments.push_back(word);
    }
    // An empty line or one of spaces only yields no command; it returns false without the "unknown
    // command" message.
    if (command.empty()) {
        return false;
    }
    bool known = false;
    for (const auto& pool : pools_) {
        // execute() stands before the || so that every pool gets the line; the other way round,
        // the first match would keep later pools from running it.
        known = pool->execute(command, arguments) || known;
    }
    if (!known) {
        stage::Log::printf(stage::LogLevel::Info, "console", "unknown command: %s",
                           command.c_str());
    }
    return known;
}

void Console::setInput(const std::string& text) {
    // The text is kept here and mirrored in the label; changing input_ elsewhere would leave the
    // display behind.
    input_ = text;
    text_->setString(input_);
}

void Console::type(const std::string& text) {
    setInput(input_ + text);
}

void Console::eraseLastCharacter() {
    if (input_.empty()) {
        return;
    }
    // Drop UTF-8 continuation bytes with their lead byte.
    std::size_t end = input_.size() - 1;
    // For "a" followed by the two bytes C3 A9, end goes from 2 to 1, where the lead byte stops it,
    // and "a" is kept.
    while (end > 0 && (static_cast<unsigned char>(input_[end]) & 0xC0) == 0x80) {
        --end;
    }
    setInput(input_.substr(0, end));
}

bool Console::onTouchBegan(stage::Touch* touch, stage::Event* event) {
    if (!stage::Widget::onTouchBegan(touch, event)) {
        focused_ = false;
        return false;
    }
    // A touch on the strip outside the box also takes the focus away, but is still accepted so
    // that it can drag the strip.
    focused_ = box_->hitTest(touch->getLocation());
    return true;
}

void Console::onTouchMoved(stage::Touch* touch, stage::Event* event) {
    setPosition(getPosition() + touch->getDelta());
    stage::Widget::onTouchMoved(touch, event);
}

}  // namespace gx
