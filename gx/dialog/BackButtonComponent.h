#pragma once
// Calls a function when the Back key is released while its node runs, and
// keeps the key from every listener behind the node.
#include <functional>

#include "platform/core/base/RefPtr.h"
#include "platform/core/events/EventListenerKeyboard.h"
#include "platform/core/scene/Component.h"

namespace gx {

class BackButtonComponent : public stage::Component {
public:
    static constexpr const char* DefaultName = "___gx_library_back_button_component_";

    static BackButtonComponent* create(std::function<void()> callback);
    bool initWithCallback(std::function<void()> callback);

    void onAdd() override;
    void onRemove() override;

private:
    std::function<void()> callback_;
    stage::RefPtr<stage::EventListenerKeyboard> listener_;
};

}  // namespace gx
