/*
 * Holds a dialog's settings and callbacks, while the dialog tree decides when they are used. show
 * and hide only pass a request to DialogManager; the tree then calls the onDialog hooks, runs the
 * transitions on runner_ and switches active_.
 */
#include "gx/dialog/Dialog.h"

#include <algorithm>
#include <functional>

#include "gx/dialog/Compare2nd.h"
#include "gx/dialog/DialogManager.h"
#include "platform/core/base/Create.h"
#include "platform/core/base/Log.h"
#include "platform/core/scene/Director.h"

namespace gx::dialog {

Dialog* Dialog::create() {
    auto* dialog = stage::makeAutoreleased<Dialog>();
    dialog->init();
    return dialog;
}

Dialog::~Dialog() = default;

bool Dialog::init() {
    stage::Widget::init();
    // The tree runs its sequences on this hidden child, so stopping them leaves the actions
    // running on the dialog itself alone.
    runner_ = stage::Node::create();
    runner_->setVisible(false);
    addProtectedChild(runner_.get());
    active_ = false;
    setTouchEnabled(true);
    addClickEventListener([this](stage::Ref*) { onClickedOutside(); });
    return true;
}

// Inverted on purpose: a touch outside the widget counts as a hit, which makes the click listener
// set in init an outside-click listener.
bool Dialog::hitTest(const stage::Vec2& world) const {
    return !stage::Widget::hitTest(world);
}

void Dialog::onEnter() {
    stage::Widget::onEnter();
    keys_.listen();
}

void Dialog::onExit() {
    keys_.stop();
    stage::Widget::onExit();
}

void Dialog::show(unsigned level) {
    // The tree attaches the container, not the dialog, and refuses a dialog that has none.
    if (getParent() == nullptr) {
        auto* container = stage::Node::create();
        container->setContentSize(stage::Director::getInstance().getWinSize());
        container->addChild(this);
    }
    // A provisional value: the tree replaces it with the real level when the dialog goes on the
    // stack.
    level_ = level;
    DialogManager::getInstance().pushDialog(this, level);
}

void Dialog::hide() {
    DialogManager::getInstance().popDialog(this);
}

stage::Node* Dialog::getContainer() {
    return getParent();
}

const stage::Node* Dialog::getContainer() const {
    return getParent();
}

// The tree sets this after the showing transition and clears it before the hiding one, so outside
// clicks during hiding are ignored.
void Dialog::setActive(bool active) {
    active_ = active;
}

void Dialog::onClickedOutside() {
    if (active_) {
        hide();
    }
}

void Dialog::addShowingTransition(stage::FiniteTimeAction* action) {
    if (action) {
        showing_.emplace_back(action);
    }
}

void Dialog::addHidingTransition(stage::FiniteTimeAction* action) {
    if (action) {
        hiding_.emplace_back(action);
    }
}

void Dialog::addDialogWillShowCallback(Callback callback, int priority) {
    willShow_.emplace_back(std::move(callback), priority);
}
void Dialog::addDialogDidShowCallback(Callback callback, int priority) {
    didShow_.emplace_back(std::move(callback), priority);
}
void Dialog::addDialogWillHideCallback(Callback callback, int priority) {
    willHide_.emplace_back(std::move(callback), priority);
}
void Dialog::addDialogDidHideCallback(Callback callback, int priority) {
    didHide_.emplace_back(std::move(callback), priority);
}

void Dialog::invoke(CallbackList& callbacks) {
    // Lower priorities run first; equal ones keep the order in which they were added, thanks to
    // the stable sort.
    std::stable_sort(callbacks.begin(), callbacks.end(), Compare2nd<std::less<void>>{});
    // A callback may drop the last outside reference to the dialog while the loop is still using
    // it.
    stage::RefPtr<Dialog> keep(this);
    // A callback may add callbacks; run the ones there are now.
    const CallbackList current = callbacks;
    for (const auto& [callback, priority] : current) {
        if (callback) {
            callback(this);
        }
    }
}

void Dialog::onDialogWillShow() {
    invoke(willShow_);
}
void Dialog::onDialogDidShow() {
    invoke(didShow_);
}
void Dialog::onDialogWillHide() {
    invoke(willHide_);
}
void Dialog::onDialogDidHide() {
    invoke(didHide_);
}

}  // namespace gx::dialog
