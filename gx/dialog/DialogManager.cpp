/*
 * Routes dialog requests to the tree of the scene now running, making that tree when it is first
 * asked for. The map's keys hold references to their scenes, so a scene stays alive as long as its
 * entry does. updateTree, scheduled by the constructor, drops the entries whose scene is no longer
 * held elsewhere.
 */
#include "gx/dialog/DialogManager.h"

#include "gx/dialog/Dialog.h"
#include "platform/core/base/Log.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scheduler.h"
#include "platform/core/scene/TransitionScene.h"

namespace gx::dialog {

DialogManager& DialogManager::getInstance() {
    static DialogManager manager;
    return manager;
}

DialogManager::DialogManager() {
    // Scheduled on the first getInstance call, for the manager's whole life.
    stage::Director::getInstance().getScheduler()->schedule([this](float) { updateTree(); }, this,
                                                            0.0f, false, UpdateKey);
}

// Never makes a tree for a null scene: it asserts and returns null, which the methods below pass
// on or treat as nothing to do.
DialogTree* DialogManager::getTree(stage::Scene* scene) {
    if (scene == nullptr) {
        STAGE_ASSERT_FAIL();
        return nullptr;
    }
    auto it = trees_.find(stage::RefPtr<stage::Scene>(scene));
    if (it == trees_.end()) {
        it = trees_.emplace(stage::RefPtr<stage::Scene>(scene), std::make_unique<DialogTree>(scene))
                 .first;
    }
    return it->second.get();
}

DialogTree* DialogManager::getCurrentTree() {
    stage::Scene* running = stage::Director::getInstance().getRunningScene();
    if (running != nullptr && running->isTransition()) {
        // During a scene change, dialogs belong to the scene that comes in.
        if (auto* transition = dynamic_cast<stage::TransitionScene*>(running)) {
            // The transition is itself the running scene, so without this step a dialog would be
            // tied to it and not to the scene that stays.
            running = transition->getIncoming();
        }
    }
    return getTree(running);
}

void DialogManager::pushDialog(Dialog* dialog) {
    pushDialog(dialog, Dialog::TopLevel);
}

void DialogManager::pushDialog(Dialog* dialog, unsigned level) {
    if (DialogTree* tree = getCurrentTree()) {
        tree->pushDialog(dialog, level);
    }
}

void DialogManager::popDialog(Dialog* dialog) {
    if (DialogTree* tree = getCurrentTree()) {
        tree->popDialog(dialog);
    }
}

void DialogManager::popDialog() {
    if (DialogTree* tree = getCurrentTree()) {
        tree->popDialog();
    }
}

Dialog* DialogManager::getDialog(unsigned level) {
    DialogTree* tree = getCurrentTree();
    return tree ? tree->getDialog(level) : nullptr;
}

Dialog* DialogManager::getTopDialog() {
    DialogTree* tree = getCurrentTree();
    return tree ? tree->getTopDialog() : nullptr;
}

// Gives 0 when there is no current tree.
unsigned DialogManager::getTopDialogLevel() {
    DialogTree* tree = getCurrentTree();
    return tree ? tree->getLevel() : 0;
}

void DialogManager::updateTree() {
    // A count of 1 means that the map's own key is the last holder; erasing the entry releases the
    // scene along with its tree.
    std::erase_if(trees_, [](const auto& entry) { return entry.first->getReferenceCount() == 1; });
}

}  // namespace gx::dialog
