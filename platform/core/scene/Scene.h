#pragma once
// The root of what the director shows; it spans the window.
#include "platform/core/scene/Node.h"

namespace stage {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    // Transitions wrap the outgoing and incoming scenes themselves.
    virtual bool isTransition() const { return false; }
};

}  // namespace stage
