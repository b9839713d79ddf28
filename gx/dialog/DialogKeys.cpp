/*
 * Moves a button highlight and presses buttons from key events. listen subscribes at the dialog's
 * place in the scene, and each press goes to onKey, which gathers the usable buttons afresh and
 * looks for focused_ among them. A handled key is stopped there; others travel on.
 */
#include "gx/dialog/DialogKeys.h"

#include <algorithm>

#include "gx/dialog/Dialog.h"
#include "gx/dialog/DialogManager.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/ui/Button.h"

namespace gx::dialog {

namespace {

// One hidden ancestor is enough to hide the node; root itself isn't tested.
bool isShown(const stage::Node* node, const stage::Node* root) {
    for (; node != nullptr && node != root; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

}  // namespace

void DialogKeys::listen() {
    stop();
    listener_ = stage::EventListenerKeyboard::create();
    listener_->onKeyPressed = [this](stage::KeyCode code, stage::Event* event) {
        if (onKey(code))
            event->stopPropagation();
    };
    stage::Node::getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(),
                                                                              &dialog_);
}

void DialogKeys::stop() {
    if (listener_) {
        stage::Node::getEventDispatcher()->removeEventListener(listener_.get());
        listener_.reset();
    }
    // A plain pointer that keeps no button alive, so it is forgotten together with the listener.
    focused_ = nullptr;
}

bool DialogKeys::isOnTop() const {
    auto* tree = DialogManager::getInstance().getTree(dialog_.getScene());
    return dialog_.isActive() && tree != nullptr && tree->getTopDialog() == &dialog_;
}

std::vector<stage::Widget*> DialogKeys::buttons() const {
    std::vector<stage::Widget*> found;
    dialog_.forEachInDrawOrder([&](stage::Node* node) {
        auto* button = dynamic_cast<stage::Button*>(node);
        if (button != nullptr && button->isEnabled() && isShown(button, &dialog_))
            found.push_back(button);
    });
    return found;
}

bool DialogKeys::onKey(stage::KeyCode code) {
    if ((code != stage::KeyCode::Tab && code != stage::KeyCode::Enter) || !isOnTop())
        return false;
    const auto all = buttons();
    // The key still counts as taken, so nothing behind the dialog reacts to it.
    if (all.empty())
        return true;
    // The highlighted button may since have been removed, hidden or disabled. focused_ is
    // dereferenced only if it is found in the fresh list; otherwise the choice starts again from
    // the first button.
    const auto at = std::find(all.begin(), all.end(), focused_);
    if (code == stage::KeyCode::Tab) {
        if (at != all.end())
            focused_->setHighlighted(false);
        // Wraps round: with three buttons, Tab on the third goes back to the first.
        focused_ = at == all.end() || at + 1 == all.end() ? all.front() : *(at + 1);
        focused_->setHighlighted(true);
        return true;
    }
    stage::Widget* pressed = at != all.end() ? focused_ : all.front();
    // Highlight and focus are cleared before the click, whose handler may hide the dialog.
    pressed->setHighlighted(false);
    focused_ = nullptr;
    pressed->click();
    return true;
}

}  // namespace gx::dialog
