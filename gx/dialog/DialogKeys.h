#pragma once
// A dialog from the keyboard: Tab moves a highlight from button to button,
// Enter presses the highlighted button, or the dialog's first button when
// none is highlighted yet. Only the dialog on top of its scene's stack, and
// only while it is active, hears the keys; Escape stays with the dialog's
// own back answer.
#include <vector>

#include "platform/core/base/RefPtr.h"
#include "platform/core/events/EventListenerKeyboard.h"

namespace stage {
class Widget;
}

namespace gx::dialog {

class Dialog;

class DialogKeys {
public:
    explicit DialogKeys(Dialog& dialog) : dialog_(dialog) {}
    ~DialogKeys() { stop(); }
    DialogKeys(const DialogKeys&) = delete;
    DialogKeys& operator=(const DialogKeys&) = delete;

    void listen();
    void stop();
    // Whether the dialog took the key.
    bool onKey(stage::KeyCode code);
    // The buttons a key may press, in the order the dialog is drawn.
    std::vector<stage::Widget*> buttons() const;

private:
    bool isOnTop() const;

    Dialog& dialog_;
    stage::Widget* focused_ = nullptr;
    stage::RefPtr<stage::EventListenerKeyboard> listener_;
};

}  // namespace gx::dialog
