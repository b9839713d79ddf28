/*
 * Keeps one entry per target, with its action list and pause flag, plus an index from node to
 * entry that find() reads. addAction() makes the entry on first use, and the remove methods only
 * empty slots, so positions in the lists stay put while update() walks them. update() ends with
 * sweep(), which erases the emptied slots and then the entries left without actions. Until that
 * sweep an emptied entry still holds its target, and a new action for the same node joins it.
 */
#include "platform/core/actions/ActionManager.h"

#include <algorithm>

#include "platform/core/base/Log.h"
#include "platform/core/scene/Node.h"

namespace stage {

ActionManager::~ActionManager() {
    // Targets may own other targets; drop entries without running stop().
    index_.clear();
    // The index is already empty, so a node destroyed here that calls a remove method finds no
    // entry and returns.
    entries_.clear();
}

// Null is never a key, because addAction() turns it away, so a null target yields nullptr like an
// unknown one. The pointer stays good until sweep() drops the entry.
ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (action == nullptr || target == nullptr) {
        STAGE_ASSERT_FAIL();
        return;
    }
    Entry* entry = find(target);
    if (entry == nullptr) {
        entries_.push_back(std::make_unique<Entry>());
        entry = entries_.back().get();
        entry->target = target;
        // The flag counts only for a new entry; a target that already has one keeps its current
        // pause state.
        entry->paused = paused;
        index_[target] = entry;
    }
    entry->actions.emplace_back(action);
    // The action is in the list before it starts, so a lookup made during the start already finds
    // it.
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (action == nullptr) {
        return;
    }
    if (Entry* entry = find(action->getOriginalTarget())) {
        for (auto& slot : entry->actions) {
            if (slot.get() == action) {
                slot.reset();
                return;
            }
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (Entry* entry = find(target)) {
        for (auto& slot : entry->actions) {
            if (slot) {
                // The local reference keeps the action alive through stop(), and emptying the slot
                // first means that code called from stop() no longer finds the action.
                RefPtr<Action> keep = slot;
                slot.reset();
                keep->stop();
            }
        }
    }
}

// Stops only the first match in the order the actions were added; others with the same tag keep
// running.
void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Entry* entry = find(target)) {
        for (auto& slot : entry->actions) {
            if (slot && slot->getTag() == tag) {
                RefPtr<Action> keep = slot;
                slot.reset();
                keep->stop();
                return;
            }
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    if (Entry* entry = find(target)) {
        for (auto& slot : entry->actions) {
            if (slot && slot->getTag() == tag) {
                RefPtr<Action> keep = slot;
                slot.reset();
                keep->stop();
            }
        }
    }
}

// The caller gets a plain pointer without a reference of its own.
Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (Entry* entry = find(target)) {
        for (const auto& slot : entry->actions) {
            if (slot && slot->getTag() == tag) {
                return slot.get();
            }
        }
    }
    return nullptr;
}

// Emptied slots waiting for sweep() are left out, but the actions of a paused target do count.
std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* entry = find(target);
    if (entry == nullptr) {
        return 0;
    }
    return std::count_if(entry->actions.begin(), entry->actions.end(),
                         [](const auto& a) { return a != nullptr; });
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    std::size_t count = 0;
    for (const auto& entry : entries_) {
        count += getNumberOfRunningActionsInTarget(entry->target.get());
    }
    return count;
}

bool ActionManager::hasFiniteActionRunning() const {
    for (const auto& entry : entries_) {
        if (entry->paused) {
            continue;
        }
        for (const RefPtr<Action>& action : entry->actions) {
            if (action && !action->isEndless()) {
                return true;
            }
        }
    }
    return false;
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* entry = find(target)) {
        entry->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = find(target)) {
        entry->paused = false;
    }
}

void ActionManager::update(float dt) {
    // Entries and action lists may grow while we walk them; walk by index.
    for (std::size_t e = 0; e < entries_.size(); ++e) {
        // Entries live behind unique_ptr, so this pointer stays valid when an action adds a new
        // target and entries_ reallocates.
        Entry* entry = entries_[e].get();
        if (entry->paused) {
            continue;
        }
        for (std::size_t a = 0; a < entry->actions.size(); ++a) {
            // Takes a reference of its own, since step() may empty this slot or make the list
            // reallocate.
            RefPtr<Action> action = entry->actions[a];
            if (!action) {
                continue;
            }
            action->step(dt);
            // step() may have removed the action itself; comparing the slot again avoids stopping
            // it a second time.
            if (action->isDone() && entry->actions[a] == action) {
                entry->actions[a].reset();
                action->stop();
            }
        }
    }
    sweep();
}

// Covers paused targets too: one without actions loses its entry, and its pause state goes with
// it.
void ActionManager::sweep() {
    for (auto& entry : entries_) {
        std::erase_if(entry->actions, [](const auto& a) { return a == nullptr; });
    }
    // Release targets only after the index no longer points at them: the
    // release may destroy the node, whose destructor asks us to stop its actions.
    std::vector<RefPtr<Node>> released;
    // The nodes are released when this vector goes out of scope, after erase_if has finished, so a
    // node's destructor never calls in while entries_ is being compacted.
    std::erase_if(entries_, [&](const std::unique_ptr<Entry>& entry) {
        if (!entry->actions.empty()) {
            return false;
        }
        // The key must be read before the next line moves the node out of the entry.
        index_.erase(entry->target.get());
        released.push_back(std::move(entry->target));
        return true;
    });
}

}  // namespace stage
