#pragma once
// Keeps one keyboard listener bound to a node and calls onBack when the Back
// key is released while that node runs; the key goes no further.
#include "platform/core/base/RefPtr.h"
#include "platform/core/events/EventListenerKeyboard.h"

namespace stage {
class Node;
}

namespace gx::detail {

class BackButtonListenerBase {
public:
    virtual ~BackButtonListenerBase();
    void registerListener(stage::Node* node);
    void unregisterListener();

protected:
    virtual void onBack() = 0;

private:
    stage::RefPtr<stage::EventListenerKeyboard> listener_;
};

}  // namespace gx::detail
