/*
 * Runs a scene's dialogs as a stack fed by a queue of push and pop commands. A request is queued,
 * and processCommandQueue starts the first command that fits the current level, unless a dialog
 * holds the lock. The started command locks the tree and runs its transition; the completion step
 * unlocks it and processes the queue again, so one command leads to the next. level_ and stack_
 * change together, so a dialog's level is its position counted from 1.
 */
#include "gx/dialog/DialogTree.h"

#include "gx/dialog/Dialog.h"
#include "gx/dialog/DialogComponent.h"
#include "gx/node/NodeFunctions.h"
#include "platform/core/actions/CallFunc.h"
#include "platform/core/actions/Sequence.h"
#include "platform/core/actions/TargetedAction.h"
#include "platform/core/base/Log.h"
#include "platform/core/scene/Scene.h"

namespace gx::dialog {
namespace {

// Walks the whole subtree; a node carrying a DialogComponent gets its callback in place of the
// pause.
void pauseUnder(stage::Node* running, Dialog* dialog) {
    doRecursively(running, [dialog](stage::Node* node) {
        if (auto* component =
                dynamic_cast<DialogComponent*>(node->getComponent(DialogComponent::DefaultName))) {
            component->pause(dialog);
        } else {
            node->pause();
        }
    });
}

void resumeUnder(stage::Node* running, Dialog* dialog) {
    doRecursively(running, [dialog](stage::Node* node) {
        if (auto* component =
                dynamic_cast<DialogComponent*>(node->getComponent(DialogComponent::DefaultName))) {
            component->resume(dialog);
        } else {
            node->resume();
        }
    });
}

// The transitions, each on the dialog, then the completion step.
stage::FiniteTimeAction* transitionSequence(
    Dialog* dialog, const std::vector<stage::RefPtr<stage::FiniteTimeAction>>& transitions,
    std::function<void()> completion) {
    std::vector<stage::FiniteTimeAction*> steps;
    for (const auto& transition : transitions) {
        // The dialog keeps the originals for its next showing, so clones are run. The sequence
        // runs on the dialog's runner, hence the explicit target.
        steps.push_back(stage::TargetedAction::create(dialog, transition->clone()));
    }
    // With no transitions this is the only step, so the completion still runs.
    steps.push_back(stage::CallFunc::create(std::move(completion)));
    return stage::Sequence::create(steps);
}

}  // namespace

void DialogTree::pushDialog(Dialog* dialog) {
    pushDialog(dialog, Dialog::TopLevel);
}

void DialogTree::pushDialog(Dialog* dialog, unsigned level) {
    if (dialog == nullptr) {
        STAGE_ASSERT_FAIL();
        return;
    }
    pushCommand(Command{Command::Type::Push, dialog, level, Guard(dialog)});
}

void DialogTree::popDialog(Dialog* dialog) {
    if (dialog == nullptr) {
        STAGE_ASSERT_FAIL();
        return;
    }
    pushCommand(Command{Command::Type::Pop, dialog, dialog->getDialogLevel(), Guard(dialog)});
}

void DialogTree::popDialog() {
    if (Dialog* top = getTopDialog()) {
        popDialog(top);
    }
}

void DialogTree::pushCommand(Command command) {
    // The level isn't compared: a dialog can't have two pushes waiting, but a push and a pop of it
    // may wait together.
    for (const Command& queued : queue_) {
        if (queued.sameRequest(command)) {
            STAGE_ASSERT_FAIL();
            return;
        }
    }
    queue_.push_back(std::move(command));
    processCommandQueue();
}

// With level_ at 2, a push for level 3 or TopLevel can run and one for level 4 waits. A pop also
// needs its dialog to be on top.
bool DialogTree::canRun(const Command& command) const {
    if (command.type == Command::Type::Push) {
        return command.level == Dialog::TopLevel || command.level == level_ + 1;
    }
    return (command.level == Dialog::TopLevel || command.level == level_) &&
           command.dialog == getTopDialog();
}

void DialogTree::processCommandQueue() {
    if (isLocked() || queue_.empty()) {
        return;
    }
    // A command that doesn't fit yet stays queued and may be overtaken: at level 1, a push for
    // level 3 waits while a later one for level 2 runs.
    for (auto it = queue_.begin(); it != queue_.end(); ++it) {
        if (!canRun(*it)) {
            continue;
        }
        // Taken out of the queue before it runs, since the callbacks it sets off may queue more
        // commands; its guard lives until the call returns.
        Command command = std::move(*it);
        queue_.erase(it);
        if (command.type == Command::Type::Push) {
            pushDialogImmediately(command.dialog);
        } else {
            popDialogImmediately(command.dialog);
        }
        return;
    }
}

Dialog* DialogTree::getDialog(unsigned level) const {
    if (stack_.empty()) {
        return nullptr;
    }
    if (level == Dialog::TopLevel) {
        return stack_.back().dialog;
    }
    if (level < 1 || level > stack_.size()) {
        STAGE_ASSERT_FAIL();
        return nullptr;
    }
    // Levels count from 1, so level 1 is stack_[0].
    return stack_[level - 1].dialog;
}

Dialog* DialogTree::getTopDialog() const {
    return stack_.empty() ? nullptr : stack_.back().dialog;
}

stage::Node* DialogTree::getRunningNode() const {
    if (Dialog* top = getTopDialog()) {
        return top;
    }
    return scene_;
}

void DialogTree::lock(Dialog* dialog) {
    if (locked_ != nullptr) {
        STAGE_ASSERT_FAIL();
    }
    locked_ = dialog;
}

// Only the dialog that holds the lock can release it.
void DialogTree::unlock(Dialog* dialog) {
    if (locked_ != dialog) {
        STAGE_ASSERT_FAIL();
        return;
    }
    locked_ = nullptr;
}

void DialogTree::reset() {
    level_ = 0;
    scene_ = nullptr;
    locked_ = nullptr;
    queue_.clear();
    stack_.clear();
}

void DialogTree::pushDialogImmediately(Dialog* dialog) {
    stage::Node* container = dialog->getContainer();
    if (container == nullptr) {
        STAGE_ASSERT_FAIL();
        return;
    }
    // Locked before the first callback, so a request made from there is queued and not started in
    // the middle of this one.
    lock(dialog);
    dialog->onDialogWillShow();
    // Read before the dialog joins the stack; afterwards it would be the running node itself.
    stage::Node* below = getRunningNode();
    if (below == nullptr) {
        STAGE_ASSERT_FAIL();
        unlock(dialog);
        return;
    }
    // Has to come before addChild, or the new dialog would be part of the paused subtree.
    pauseUnder(below, dialog);
    ++level_;
    dialog->setDialogLevel(level_);
    stack_.emplace_back(dialog);
    below->addChild(container, Dialog::ContainerLocalZOrder);
    // A container covers the window: over another dialog it keeps to the
    // window's corner, not to the dialog it is added to.
    container->setPosition(below->convertToNodeSpace({0, 0}));
    auto* sequence = transitionSequence(dialog, dialog->getShowingTransitions(), [this, dialog] {
        dialog->onDialogDidShow();
        unlock(dialog);
        processCommandQueue();
        dialog->setActive(true);
    });
    // Drops a sequence still left on the runner, together with its completion step.
    dialog->getTransitionRunner()->stopAllActions();
    dialog->getTransitionRunner()->runAction(sequence);
}

void DialogTree::popDialogImmediately(Dialog* dialog) {
    if (dialog != getTopDialog()) {
        STAGE_ASSERT_FAIL();
        return;
    }
    // From here on, outside clicks and dialog keys are ignored while the hiding transition runs.
    dialog->setActive(false);
    lock(dialog);
    dialog->onDialogWillHide();
    auto* sequence = transitionSequence(dialog, dialog->getHidingTransitions(),
                                        [this, dialog] { finishPop(dialog); });
    dialog->getTransitionRunner()->stopAllActions();
    dialog->getTransitionRunner()->runAction(sequence);
}

void DialogTree::finishPop(Dialog* dialog) {
    // The guard may hold the last reference; keep the dialog until we are done.
    stage::RefPtr<Dialog> keep(dialog);
    stage::RefPtr<stage::Node> container = dialog->getContainer();
    if (container) {
        // Detached without cleanup: this code runs inside the sequence on the dialog's own runner.
        container->removeFromParentAndCleanup(false);
    }
    // The stack shrinks first, so getRunningNode below gives the dialog underneath, or the scene
    // when none is left.
    stack_.pop_back();
    --level_;
    resumeUnder(getRunningNode(), dialog);
    dialog->onDialogDidHide();
    // Released after the callback, so requests made there wait until the stack has settled and are
    // picked up by the next line.
    unlock(dialog);
    processCommandQueue();
}

}  // namespace gx::dialog
