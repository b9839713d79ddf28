#pragma once
// The one pending handler of the scene-file reader: the owner resolving a
// block's selector stores its handler here, and the loader of the widget
// that carries the block takes it, so each handler binds exactly one widget.
#include <functional>

#include "platform/ui/Widget.h"

namespace gx::detail {

class UiWidgetCallback {
public:
    using ClickCallback = std::function<void(stage::Ref*)>;
    using TouchCallback = std::function<void(stage::Ref*, stage::Widget::TouchEventType)>;

    static UiWidgetCallback& getInstance();

    void setActiveClickCallback(ClickCallback callback) { click_ = std::move(callback); }
    void setActiveTouchCallback(TouchCallback callback) { touch_ = std::move(callback); }
    bool hasActiveClickCallback() const { return static_cast<bool>(click_); }
    bool hasActiveTouchCallback() const { return static_cast<bool>(touch_); }
    // Hands the callback over and forgets it.
    ClickCallback takeClickCallback() { return std::exchange(click_, nullptr); }
    TouchCallback takeTouchCallback() { return std::exchange(touch_, nullptr); }

private:
    ClickCallback click_;
    TouchCallback touch_;
};

}  // namespace gx::detail
