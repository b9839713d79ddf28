#pragma once
// An action changes one property of its target over time. The action
// manager steps it once a frame until it is done; stop() detaches it.
#include "platform/core/base/Ref.h"

namespace stage {

class Node;

class Action : public Ref {
public:
    static constexpr int InvalidTag = -1;

    virtual Action* clone() const = 0;
    // Null for actions that have no reverse.
    virtual Action* reverse() const = 0;
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual bool isDone() const { return true; }
    // An endless decoration (a shine, a bob) rather than a change on its way
    // somewhere: a screen showing only such changes is at rest.
    virtual bool isEndless() const { return false; }
    virtual void step(float dt) = 0;
    // t runs from 0 to 1 over the action's duration.
    virtual void update(float t) { (void)t; }

    Node* getTarget() const { return target_; }
    void setTarget(Node* target) { target_ = target; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = InvalidTag;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

protected:
    float duration_ = 0.0f;
};

}  // namespace stage
