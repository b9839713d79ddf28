#pragma once
// Runs the actions of every target once a frame, in the order the targets
// got their first action. A target is kept alive while it has actions.
// Actions may stop themselves, others, or remove their target while the
// manager updates.
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/actions/Action.h"
#include "platform/core/base/RefPtr.h"

namespace stage {

class Node;

class ActionManager {
public:
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const;
    // True while an unpaused target runs an action that is not endless.
    bool hasFiniteActionRunning() const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    void update(float dt);

private:
    struct Entry {
        RefPtr<Node> target;
        std::vector<RefPtr<Action>> actions;  // null slots are removed actions
        bool paused = false;
    };

    Entry* find(const Node* target) const;
    void sweep();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Node*, Entry*> index_;
};

}  // namespace stage
