#pragma once
// Marks a node that a dialog shown above it must not pause; its callbacks
// (if set) run instead.
#include <functional>

#include "platform/core/scene/Component.h"

namespace gx::dialog {

class Dialog;

class DialogComponent : public stage::Component {
public:
    static constexpr const char* DefaultName = "___gx_library_dialog_component_";
    using Callback = std::function<void(Dialog*)>;

    static DialogComponent* create();

    void setPauseCallback(Callback callback) { pause_ = std::move(callback); }
    void setResumeCallback(Callback callback) { resume_ = std::move(callback); }
    void pause(Dialog* dialog) const {
        if (pause_) {
            pause_(dialog);
        }
    }
    void resume(Dialog* dialog) const {
        if (resume_) {
            resume_(dialog);
        }
    }

private:
    Callback pause_;
    Callback resume_;
};

}  // namespace gx::dialog
