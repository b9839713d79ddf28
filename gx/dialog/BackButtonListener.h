#pragma once
// A mix-in for dialogs and layers that close on the Back key: register a
// node, and onBackButtonPressed runs when the key is released while that
// node is the front-most running listener.
#include "platform/core/base/RefPtr.h"
#include "platform/core/events/EventListenerKeyboard.h"

namespace stage {
class Node;
}

namespace gx {
namespace detail {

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

}  // namespace detail

template <typename T>
class BackButtonListener : public detail::BackButtonListenerBase {
public:
    ~BackButtonListener() override = default;
    virtual void onBackButtonPressed() = 0;

protected:
    void onBack() override { onBackButtonPressed(); }
};

}  // namespace gx
