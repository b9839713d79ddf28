#pragma once
// A registered receiver of one kind of event. Either bound to a node (scene
// graph priority: the front-most node hears first, and only while the node
// runs and is not paused) or given a fixed priority (lower hears first;
// negative ones before every node, positive ones after).
#include <string>

#include "platform/core/base/Ref.h"
#include "platform/core/events/EventCustom.h"
#include "platform/core/events/EventKeyboard.h"
#include "platform/core/events/EventTouch.h"

namespace stage {

class Node;

class EventListener : public Ref {
public:
    enum class Kind { TouchOneByOne, Keyboard, Custom };

    Kind getKind() const { return kind_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isPaused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }
    bool isRegistered() const { return registered_; }
    void setRegistered(bool registered) { registered_ = registered; }
    Node* getSceneGraphNode() const { return node_; }
    void setSceneGraphNode(Node* node) { node_ = node; }
    int getFixedPriority() const { return fixedPriority_; }
    void setFixedPriority(int priority) { fixedPriority_ = priority; }
    // Whether the dispatcher may hand it an event now.
    bool isLive() const;

protected:
    explicit EventListener(Kind kind) : kind_(kind) {}

private:
    Kind kind_;
    bool enabled_ = true;
    bool paused_ = false;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
};

}  // namespace stage
