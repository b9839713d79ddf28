#pragma once
// A mix-in for dialogs and layers that close on the Back key: register a
// node, and onBackButtonPressed runs when the key is released while that
// node is the front-most running listener.
#include "gx/dialog/BackButtonListenerBase.h"

namespace gx {

template <typename T>
class BackButtonListener : public detail::BackButtonListenerBase {
public:
    ~BackButtonListener() override = default;
    virtual void onBackButtonPressed() = 0;

protected:
    void onBack() override { onBackButtonPressed(); }
};

}  // namespace gx
